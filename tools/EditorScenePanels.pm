# The controls of the editor panels that edit a level's objects and a mesh's materials: the
# material panel (5), the scene object catalogue (31), the level object list (32), the generic
# object panel (33), the radiation area panel (40), the character panel (42) and the object
# manipulation panel (65). The code places every control itself; the places here are only
# where a control starts. Used by tools/make-editor-panels.pl, whose control writers
# (main::editbox, main::button, ...) these lines call.
package EditorScenePanels;
use strict;
use warnings;
use PanelFiles qw(combo);

sub caption { my ($key, $text) = @_; return main::editbox($key, 3, 24, 78); }
sub value   { my ($key) = @_; return main::editbox($key, 83, 24, 170); }
sub slide   { my ($key) = @_; return main::button($key, 256, 24, 16, 16, "Text:\t<>"); }
sub check   { my ($key) = @_; return main::checkbox($key, 260, 24); }
# A colour swatch: a button of type 6, whose sprites show the colour it holds.
sub swatch  { my ($key) = @_; (my $s = slide($key)) =~ s/\tType:\t1\n/\tType:\t6\n/; return $s; }

# The material panel's rows: caption, value control (E edit box, C combo box, - none, a
# check box row's caption box with K), button or check box.
my @MATERIAL_ROWS = (
    ['EDB_CAPTION_MATERIAL', 'C:COM_MATERIAL'],
    ['EDB_CAPTION_MATERIALNAME', 'E:EDB_MATERIALNAME'],
    ['EDB_CAPTION_SHADER', 'E:EDB_SHADER', 'B:BTN_SHADER'],
    ['EDB_CAPTION_RASTERIZER', 'C:COM_RASTERIZER'],
    ['EDB_CAPTION_BLENDMODE', 'C:COM_BLENDMODE'],
    ['EDB_CAPTION_DEPTH_TEST', 'K:EDB_DEPTH_TEST_CB', 'X:CHB_DEPTH_TEST'],
    ['EDB_CAPTION_TEXTURE'],
    ['EDB_CAPTION_DIFFUSETEXTURE', 'E:EDB_DIFFUSETEXTURE', 'B:BTN_DIFFUSETEXTURE'],
    ['EDB_CAPTION_NORMALTEXTURE', 'E:EDB_NORMALTEXTURE', 'B:BTN_NORMALTEXTURE'],
    ['EDB_CAPTION_SPECIALTEXTURE', 'E:EDB_SPECIALTEXTURE', 'B:BTN_SPECIALTEXTURE'],
    ['EDB_CAPTION_LMTEXTURE', 'E:EDB_LMTEXTURE', 'B:BTN_LMTEXTURE'],
    ['EDB_CAPTION_ADD2TEXTURE', 'E:EDB_ADD2TEXTURE', 'B:BTN_ADD2TEXTURE'],
    ['EDB_CAPTION_EXTRAPARAM', 'E:EDB_EXTRAPARAM', 'B:BTN_EXTRAPARAMSLIDE'],
    ['EDB_CAPTION_TILE', 'E:EDB_TILE'],
    ['EDB_CAPTION_OFFSET', 'E:EDB_OFFSET'],
    ['EDB_CAPTION_TILE2', 'E:EDB_TILE2'],
    ['EDB_CAPTION_METALIC_BIAS', 'E:EDB_METALIC_BIAS', 'B:BTN_METALIC_BIAS_SLIDE'],
    ['EDB_CAPTION_METALIC_POWER', 'E:EDB_METALIC_POWER', 'B:BTN_METALIC_POWER_SLIDE'],
    ['EDB_CAPTION_METALIC_MULT', 'E:EDB_METALIC_MULT', 'B:BTN_METALIC_MULT_SLIDE'],
    ['EDB_CAPTION_ROUGHNESS', 'K:EDB_ROUGHNESS', 'X:CHB_ROUGHNESS'],
    ['EDB_CAPTION_ROUGHNESS_BIAS', 'E:EDB_ROUGHNESS_BIAS', 'B:BTN_ROUGHNESS_BIAS_SLIDE'],
    ['EDB_CAPTION_ROUGHNESS_POWER', 'E:EDB_ROUGHNESS_POWER', 'B:BTN_ROUGHNESS_POWER_SLIDE'],
    ['EDB_CAPTION_ROUGHNESS_MULT', 'E:EDB_ROUGHNESS_MULT', 'B:BTN_ROUGHNESS_MULT_SLIDE'],
    ['EDB_CAPTION_CUBEMAP', 'C:COM_CUBEMAP'],
    ['EDB_CAPTION_PRBPARAMS'],
    ['EDB_CAPTION_NORMALSCALE', 'E:EDB_NORMALSCALE', 'B:BTN_NORMALSCALESLIDE'],
    ['EDB_CAPTION_SPECULARLEVEL', 'E:EDB_SPECULARLEVEL', 'B:BTN_SPECULARLEVELSLIDE'],
    ['EDB_CAPTION_GLOSSINESS', 'E:EDB_GLOSSINESS', 'B:BTN_GLOSSINESSSLIDE'],
    ['EDB_CAPTION_GLOSSMAPPOWER', 'E:EDB_GLOSSMAPPOWER', 'B:BTN_GLOSSMAPPOWERSLIDE'],
    ['EDB_CAPTION_GLOSSMAPOFFSET', 'E:EDB_GLOSSMAPOFFSET', 'B:BTN_GLOSSMAPOFFSETSLIDE'],
    ['EDB_CAPTION_METALNESS', 'E:EDB_METALNESS', 'B:BTN_METALNESSSLIDE'],
    ['EDB_CAPTION_AUTOAO', 'E:EDB_AUTOAO', 'B:BTN_AUTOAOSLIDE'],
    ['EDB_CAPTION_TEXAO', 'E:EDB_TEXAO', 'B:BTN_TEXAOSLIDE'],
    ['EDB_CAPTION_COLOR_FLOAT3', 'E:EDB_COLOR_FLOAT3', 'W:BTN_COLOR_FLOAT3'],
    ['EDB_CAPTION_ALPHA', 'E:EDB_ALPHA', 'B:BTN_ALPHA_SLIDE'],
    ['EDB_CAPTION_ALPHA_TEST_TRESHOLD', 'E:EDB_ALPHA_TEST_TRESHOLD', 'B:BTN_ALPHA_TEST_TRESHOLD_SLIDE'],
    ['EDB_CAPTION_AMBIENT_CUBE_MULT', 'E:EDB_AMBIENT_CUBE_MULT', 'B:BTN_AMBIENT_CUBE_MULT_SLIDE'],
    ['EDB_CAPTION_AMBIENT_CUBE_SATUR', 'E:EDB_AMBIENT_CUBE_SATUR', 'B:BTN_AMBIENT_CUBE_SATUR_SLIDE'],
    ['EDB_CAPTION_SELFILLUMINATION'],
    ['EDB_CAPTION_SIMULTIPLIER', 'E:EDB_SIMULTIPLIER', 'B:BTN_SIMULTIPLIERSLIDE'],
    ['EDB_CAPTION_SILEVEL', 'E:EDB_SILEVEL', 'B:BTN_SILEVELSLIDE'],
    ['EDB_CAPTION_SIGLOW', 'E:EDB_SIGLOW', 'B:BTN_SIGLOWSLIDE'],
    ['EDB_CAPTION_LMMULTIPLYER', 'E:EDB_LMMULTIPLYER', 'B:BTN_LMMULTIPLYERSLIDE'],
    ['EDB_CAPTION_LMBRIGHTNESS', 'E:EDB_LMBRIGHTNESS', 'B:BTN_LMBRIGHTNESSSLIDE'],
    ['EDB_CAPTION_FRESNEL', 'E:EDB_FRESNEL', 'B:BTN_FRESNELSLIDE'],
    ['EDB_CAPTION_GLOW', 'E:EDB_GLOW', 'B:BTN_GLOWSLIDE'],
    ['EDB_CAPTION_SHADOWS'],
    ['EDB_CAPTION_SHADCAST', 'K:EDB_CAPTION_SHADCAST_CB', 'X:CHB_SHADCAST'],
    ['EDB_CAPTION_SHADACCEPT', 'K:EDB_CAPTION_SHADACCEPT_CB', 'X:CHB_SHADACCEPT'],
    ['EDB_CAPTION_HBAO', 'K:EDB_CAPTION_HBAO_CB', 'X:CHB_HBAO'],
    ['EDB_CAPTION_TESSELATTION'],
    ['EDB_CAPTION_MINTESSDIST', 'E:EDB_MINTESSDIST', 'B:BTN_MINTESSDISTSLIDE'],
    ['EDB_CAPTION_MAXTESSDIST', 'E:EDB_MAXTESSDIST', 'B:BTN_MAXTESSDISTSLIDE'],
    ['EDB_CAPTION_DISPLSTRENGTH', 'E:EDB_DISPLSTRENGTH', 'B:BTN_DISPLSTRENGTHSLIDE'],
    ['EDB_CAPTION_DISPLOFFSET', 'E:EDB_DISPLOFFSET', 'B:BTN_DISPLOFFSETSLIDE'],
    ['EDB_CAPTION_MAXTESSFACTOR', 'E:EDB_MAXTESSFACTOR', 'B:BTN_MAXTESSFACTORSLIDE'],
    ['EDB_CAPTION_TESSELLATIONTEXTURE_HN', 'K:EDB_CAPTION_TESSELLATIONTEXTURE_HN_CB', 'X:CHB_TESSELLATIONTEXTURE_HAS_NORMAL'],
    ['EDB_CAPTION_SWINGING'],
    ['EDB_CAPTION_SWINGINGSTRENGTHX', 'E:EDB_SWINGINGSTRENGTHX', 'B:BTN_SWINGINGSTRENGTHXSLIDE'],
    ['EDB_CAPTION_SWINGINGSPEEDX', 'E:EDB_SWINGINGSPEEDX', 'B:BTN_SWINGINGSPEEDXSLIDE', 'E:EDB_SWINGINGOFFSETX', 'B:BTN_SWINGINGOFFSETXSLIDE'],
    ['EDB_CAPTION_SWINGINGSTRENGTHY', 'E:EDB_SWINGINGSTRENGTHY', 'B:BTN_SWINGINGSTRENGTHYSLIDE'],
    ['EDB_CAPTION_SWINGINGSPEEDY', 'E:EDB_SWINGINGSPEEDY', 'B:BTN_SWINGINGSPEEDYSLIDE', 'E:EDB_SWINGINGOFFSETY', 'B:BTN_SWINGINGOFFSETYSLIDE'],
    ['EDB_CAPTION_SWINGINGSTRENGTHZ', 'E:EDB_SWINGINGSTRENGTHZ', 'B:BTN_SWINGINGSTRENGTHZSLIDE'],
    ['EDB_CAPTION_SWINGINGSPEEDZ', 'E:EDB_SWINGINGSPEEDZ', 'B:BTN_SWINGINGSPEEDZSLIDE', 'E:EDB_SWINGINGOFFSETZ', 'B:BTN_SWINGINGOFFSETZSLIDE'],
    ['EDB_CAPTION_SWINGINGVERTSTR', 'E:EDB_SWINGINGVERTICALSTR', 'B:BTN_SWINGINGVERTSTRSLIDE'],
);

# Controls the layout always hides.
my @MATERIAL_HIDDEN = qw(
    EDB_CAPTION_DECALS CHB_PROJECTION_EDIT_ON EDB_CAPTION_PROJECTION_DECAL_ID COM_PROJECTION_DECAL_ID
    EDB_CAPTION_PROJECTION_POSITION EDB_PROJECTION_POSITION EDB_CAPTION_PROJECTION_DIRECTION
    CHB_PROJECTION_DIRECTION_FROM_CAMERA EDB_PROJECTION_DIRECTION EDB_CAPTION_PROJECTION_ROTATION
    EDB_PROJECTION_ROTATION BTN_PROJECTION_ROTATION EDB_CAPTION_PROJECTION_SCALE EDB_PROJECTION_SCALE
    BTN_PROJECTION_SCALE EDB_CAPTION_PROJECTION_SAMPLER_TYPE COM_PROJECTION_SAMPLER_TYPE EDB_CAPTION_PROJECTION_TEXTURE
    EDB_PROJECTION_TEXTURE BTN_PROJECTION_TEXTURE EDB_CAPTION_PROJECTION_SPECULAR EDB_PROJECTION_SPECULAR
    BTN_PROJECTION_SPECULAR EDB_CAPTION_PROJECTION_LUMINANCE EDB_PROJECTION_LUMINANCE BTN_PROJECTION_LUMINANCE
    EDB_CAPTION_PROJECTION_DOUBLE_SIDE EDB_CAPTION_PROJECTION_DOUBLE_SIDE_CB CHB_PROJECTION_DOUBLE_SIDE
    EDB_CAPTION_PROJECTION_NORMAL_FADING EDB_CAPTION_PROJECTION_NORMAL_FADING_CB CHB_PROJECTION_NORMAL_FADING
    EDB_CAPTION_PROJECTION_USE_DECAL EDB_CAPTION_PROJECTION_USE_DECAL_CB CHB_PROJECTION_USE_DECAL
    EDB_CAPTION_TESSELLATIONTEXTURE EDB_TESSELLATIONTEXTURE BTN_TESSELLATIONTEXTURE
);

my %COMBO_MEMBERS = (
    COM_RASTERIZER => [map { "Text:\tRasterizer_$_" } 0 .. 9],
    COM_BLENDMODE  => [map { "Text:\tBlend_$_" } 0 .. 9],
    COM_CUBEMAP    => [map { "Text:\tCube_$_" } 0 .. 3],
);

sub control {
    my ($spec) = @_;
    my ($kind, $key) = split /:/, $spec, 2;
    return value($key) if $kind eq 'E';
    return main::editbox($key, 256, 24, 24) if $kind eq 'K';
    return slide($key) if $kind eq 'B';
    return swatch($key) if $kind eq 'W';
    return check($key) if $kind eq 'X';
    return combo($key, 83, 24, 170, members => $COMBO_MEMBERS{$key} // []) if $kind eq 'C';
    die "control kind $kind";
}

sub material_panel {
    my $s = '';
    for my $row (@MATERIAL_ROWS) {
        my ($cap, @rest) = @$row;
        $s .= caption($cap);
        $s .= control($_) for @rest;
    }
    for my $key (@MATERIAL_HIDDEN) {
        $s .= $key =~ /^COM_/ ? combo($key, 83, 24, 170) : $key =~ /^CHB_/ ? check($key)
            : $key =~ /^BTN_/ ? slide($key) : value($key);
    }
    return $s . main::scrollbar('SCB_PANELSCROLL', 275, 24, 380);
}

# A list of rows with an icon cell, a second picture cell and a name (the level object list)
# or an icon and a name (the catalogue).
sub object_list {
    my ($key, $cells) = @_;
    my $pic = "\t\tSprite:\t{\n\t\t\tTexture:\t$PanelFiles::WHITE\n\t\t\tSourceRect:\t0\t32\t0\t32\n\t\t\tScale:\t0.6\t0.6\n"
            . "\t\t\tColor:\t1\t1\t1\n\t\t}\n";
    my $second = "\t\tSprite:\t{\n\t\t\tTexture:\tMorvaData\\Textures\\GUI_QE.dds\n\t\t\tSourceRect:\t353\t369\t67\t83\n"
               . "\t\t\tTrans:\t24\t0\n\t\t\tScale:\t1\t1\n\t\t\tColor:\t1\t1\t1\n\t\t}\n";
    my $text = "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t" . ($cells == 3 ? 50 : 26) . "\t3\n\t\t\tWidth:\t200\n"
             . "\t\t\tFont:\t0\n\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n";
    my $body = $pic . ($cells == 3 ? $second : '') . $text;
    return PanelFiles::list_box($key, 3, 42, 256, 12, 20, $body);
}

my @OBJECT_PROPERTY_ROWS = (
    ['EDB_CAPTION_BASEPARAM'], ['EDB_CAPTION_SORT', 'EDB_SORT'], ['EDB_CAPTION_SUBSORT', 'EDB_SUBSORT'],
    ['EDB_CAPTION_KEYNAME', 'EDB_KEYNAME'], ['EDB_CAPTION_TRANSFORM'], ['EDB_CAPTION_POSITION', 'EDB_POSITION'],
    ['EDB_CAPTION_ROTATION', 'EDB_ROTATION'], ['EDB_CAPTION_SCALE', 'EDB_SCALE'], ['EDB_CAPTION_PATHANIM'],
    ['EDB_CAPTION_LINKTOPATH'], ['EDB_CAPTION_ALIGNTOPATH', 'EDB_ALIGNTOPATH'], ['EDB_CAPTION_PATHSPEED', 'EDB_PATHSPEED'],
    ['EDB_CAPTION_PATHACTION'], ['EDB_CAPTION_FACTION'], ['EDB_VISIBLEONSTARCHART'], ['EDB_STRUCTURETYPE'],
    ['EDB_NAVBUOYCONNECTION'], ['EDB_CAPTION_AMBIENTPATH', 'EDB_AMBIENTPATH'],
);

sub object_properties {
    my $s = '';
    for my $row (@OBJECT_PROPERTY_ROWS) {
        $s .= main::editbox($_, 3, 23, 190) for @$row;
    }
    $s .= combo('COM_LINKTOPATH', 82, 23, 170);
    $s .= combo('COM_PATHACTION', 82, 23, 170, members => ["Text:\tLoop", "Text:\tOnce"]);
    $s .= combo('COM_FACTION', 82, 23, 170) . combo('COM_STRUCTURETYPE', 82, 23, 170)
        . combo('COM_NAVBUOYCONNECTION', 82, 23, 170);
    $s .= check('CHB_ALIGNTOPATH') . check('CHB_VISIBLEONSTARCHART');
    return $s . main::button('BTN_AMBIENTPATH', 256, 59, 16, 16, "Text:\t...");
}

sub manipulation {
    my $s = '';
    $s .= main::label($_, 17, 32, 220, 16, "Text:\t-") for qw(LAB_CAPTION1 LAB_CAPTION2 LAB_CAPTION3);
    $s .= main::checkbox($_, 17, 50) for qw(CHB_LOCKAXIS_X CHB_LOCKAXIS_Y CHB_LOCKAXIS_Z CHB_ROT_Y_45);
    my %captions = (RBT_SNAP_OFF => 'Off', RBT_SNAP_01 => '0.1', RBT_SNAP_1 => '1', RBT_SNAP_10 => '10',
                    RBT_ADD_TO_POSITION => 'Ray', RBT_ADD_TO_Y0 => 'y=0', RBT_ADD_TO_OBJ_Y => 'Obj y',
                    RBT_CAM_OBJ => 'Orbit', RBT_CAM_TOP => 'Top', RBT_CAM_FREE => 'Free');
    my %group = (RBT_SNAP_OFF => 1, RBT_SNAP_01 => 1, RBT_SNAP_1 => 1, RBT_SNAP_10 => 1,
                 RBT_ADD_TO_POSITION => 2, RBT_ADD_TO_Y0 => 2, RBT_ADD_TO_OBJ_Y => 2,
                 RBT_CAM_OBJ => 3, RBT_CAM_TOP => 3, RBT_CAM_FREE => 3);
    for my $key (sort keys %captions) {
        my $r = main::radio($key, 17, 88, $captions{$key});
        $r =~ s/GroopIndex:\t1/GroopIndex:\t$group{$key}/;
        $s .= $r;
    }
    return $s;
}

sub character_panel {
    return join('', map { main::editbox($_, 3, 24, 130) } qw(EDB_CAPTION_KEYNAME EDB_KEYNAME EDB_CAPTION_POSITION
                EDB_POSITION EDB_CAPTION_ROTATION EDB_ROTATION)) . main::radio('CHB_IMPORTANIMSYS', 3, 78, 'Anim');
}

sub radiation_panel {
    return join('', map { main::editbox($_, 3, 24, 130) } qw(EDB_CAPTION_KEYNAME EDB_KEYNAME EDB_CAPTION_POSITION
                EDB_POSITION EDB_CAPTION_RADIUSINNER EDB_RADIUSINNER EDB_CAPTION_RADIUSOUTER EDB_RADIUSOUTER
                EDB_CAPTION_RADIATION EDB_RADIATION));
}

# The path panel (38), the path recalculation panel (58) and the trigger panel (41): every
# control the code places, at the place it starts from.
sub boxes { return join('', map { main::editbox($_, 3, 24, 136) } @_); }
sub values_at { return join('', map { main::editbox($_, 143, 24, 220) } @_); }

sub path_panel {
    my $s = boxes(qw(EDB_CAPTION_KEYNAME EDB_CAPTION_POSITION EDB_CAPTION_PATHSORT EDB_CAPTION_BASEPATHSORT
                     EDB_CAPTION_COLOR EDB_CAPTION_PATHPOINTS EDB_CAPTION_POINT_POSITION EDB_CAPTION_POINT_SPEED
                     EDB_CAPTION_FACTION))
          . values_at(qw(EDB_KEYNAME EDB_POSITION EDB_COLOR EDB_POINT_POSITION EDB_POINT_SPEED));
    $s .= combo('COM_PATHSORT', 143, 24, 220, members => ["Text:\tClosed loop", "Text:\tOpen path"]);
    $s .= combo('COM_BASEPATHSORT', 143, 24, 220, members => ["Text:\tIn the game", "Text:\tEditor only"]);
    $s .= combo('COM_FACTION', 143, 24, 220);
    $s .= main::button('BTN_COLOR', 371, 96, 16, 16);
    $s .= main::listbox('LSB_PATH_POINTS', 3, 132, 384, 160);
    $s .= main::frame3x3('S33_BCKGROUND', 3, 292, 384, 32, "0.16\t0.14\t0.12");
    my %caption = (CHB_POINT_SELECT => 'Sel', CHB_POINT_ADD => 'Add', CHB_POINT_DELETE => 'Del', CHB_POINT_INSERT => 'Ins');
    my $x = 12;
    for my $key (qw(CHB_POINT_SELECT CHB_POINT_ADD CHB_POINT_DELETE CHB_POINT_INSERT)) {
        my $r = main::radio($key, $x, 297, $caption{$key});
        $r =~ s/Size:\t48\t20/Size:\t30\t20/;
        $s .= $r;
        $x += 32;
    }
    return $s . main::button('BTN_POINT_RECALC', 140, 297, 120, 20, "Text:\tResample");
}

sub recalc_panel {
    return main::editbox('EDB_CAPTION_RECALC_SORT', 3, 24, 78) . main::editbox('EDB_CAPTION_RECALC_PARAM', 3, 42, 78)
         . combo('COM_RECALC_SORT', 83, 24, 160, members => ["Text:\tBy distance", "Text:\tBy count"])
         . main::editbox('EDB_RECALC_PARAM', 83, 42, 160) . main::button('BTN_RECALC', 70, 76, 110, 22, "Text:\tRecalculate");
}

sub trigger_panel {
    my $s = boxes(qw(EDB_CAPTION_KEYNAME EDB_CAPTION_POSITION EDB_CAPTION_TRIGGERTYPE EDB_CAPTION_TRIGGERRADIUS
                     EDB_CAPTION_TRIGGEREXITRADIUS EDB_CAPTION_COLOR EDB_CAPTION_EVENTS EDB_CAPTION_EVENT_ENTER
                     EDB_CAPTION_EVENT_EXIT))
          . values_at(qw(EDB_KEYNAME EDB_POSITION EDB_TRIGGERRADIUS EDB_TRIGGEREXITRADIUS EDB_COLOR EDB_EVENT_ENTER
                         EDB_EVENT_EXIT));
    $s .= combo('COM_TRIGGERTYPE', 143, 24, 220);
    $s .= main::button('BTN_COLOR', 370, 114, 16, 16);
    $s .= main::button($_, 370, 24, 16, 16, "Text:\t<>") for qw(BTN_TRIGGERRADIUS_SLIDER BTN_TRIGGEREXITRADIUS_SLIDER);
    $s .= main::button($_, 370, 24, 16, 16, "Text:\t...") for qw(BTN_EVENT_ENTER BTN_EVENT_EXIT);
    return $s;
}

sub probe_panel {
    return boxes(qw(EDB_CAPTION_KEYNAME EDB_CAPTION_POSITION EDB_CAPTION_SIZE EDB_CAPTION_FOLDERPATH))
         . values_at(qw(EDB_KEYNAME EDB_POSITION EDB_SIZE EDB_FOLDERPATH))
         . main::button('BTN_FOLDERPATH', 370, 78, 16, 16, "Text:\t...")
         . main::button('BTN_CAPTURE', 3, 96, 120, 20, "Text:\tCapture");
}

# The point group (36) and influence (37) panels: the same controls, the influence with a range.
sub point_set_panel {
    my ($ranged) = @_;
    my $s = boxes(qw(EDB_CAPTION_KEYNAME EDB_CAPTION_PATHPOINTS EDB_CAPTION_POINT_POSITION EDB_CAPTION_PATHSORT),
                  $ranged ? ('EDB_CAPTION_POINT_RANGE') : ())
          . values_at(qw(EDB_KEYNAME EDB_POINT_POSITION), $ranged ? ('EDB_POINT_RANGE') : ());
    $s .= combo('COM_PATHSORT', 143, 24, 220, members => ["Text:\tPlaces", "Text:\tGathering", "Text:\tDanger"]);
    $s .= main::listbox('LSB_PATH_POINTS', 3, 60, 384, 120);
    $s .= main::frame3x3('S33_BCKGROUND', 3, 200, 384, 32, "0.16\t0.14\t0.12");
    my %caption = (CHB_POINT_SELECT => 'Sel', CHB_POINT_ADD => 'Add', CHB_POINT_DELETE => 'Del');
    for my $key (qw(CHB_POINT_SELECT CHB_POINT_ADD CHB_POINT_DELETE)) {
        my $r = main::radio($key, 12, 205, $caption{$key});
        $r =~ s/Size:\t48\t20/Size:\t30\t20/;
        $s .= $r;
    }
    return $s;
}

# The universal field panel (34): every control the code places, at the place it starts from.
sub field_panel {
    my @rows = (['SMALL', 'SMALL'], ['MEDIUM', 'MEDIUM'], ['LARGE', 'LARGE'], ['LARGE2', 'XL'], ['LARGE3', 'XXL']);
    my $s = boxes(qw(EDB_CAPTION_MODEL EDB_CAPTION_NAME EDB_CAPTION_KEYNAME EDB_CAPTION_BLOBCOLOR EDB_CAPTION_ORE_LIST
                     EDB_CAPTION_DATAFILE EDB_CAPTION_ASTEROID_BLOBS EDB_CAPTION_EXCLUSION_SPHERES
                     EDB_CAPTION_BLOB_POSITION EDB_CAPTION_EXCL_POSITION EDB_CAPTION_BLOB_SIZE EDB_CAPTION_EXCL_SIZE
                     EDB_CAPTION_ASTEROID_SPECIAL EDB_CAPTION_VERTICAL_FACTOR EDB_CAPTION_SELECT))
          . values_at(qw(EDB_MODEL EDB_NAME EDB_KEYNAME EDB_BLOBCOLOR EDB_ORE_LIST EDB_DATAFILE EDB_BLOB_POSITION
                         EDB_EXCL_POSITION EDB_BLOB_SIZE EDB_EXCL_SIZE EDB_VERTICAL_FACTOR EDB_SELECT));
    for my $row (@rows) {
        my ($caption, $short) = @$row;
        $s .= main::editbox("EDB_CAPTION_${caption}_SIZE", 3, 24, 84) . main::editbox("EDB_CAPTION_${caption}_QUANTITY", 196, 24, 136);
        $s .= main::editbox("EDB_${short}$_", 90, 24, 34) for qw(MIN MAX DENSITYMIN);
        $s .= main::button("BTN_${short}${_}SLIDE", 125, 24, 16, 16, "Text:\t<>") for qw(MIN MAX DENSITYMIN);
    }
    $s .= main::button($_, 371, 24, 16, 16, "Text:\t...") for qw(BTN_ORELIST BTN_DATAFILE BTN_VERTICAL_FACTOR BTN_SELECT);
    $s .= main::button('BTN_BLOBCOLOR', 371, 168, 16, 16);
    $s .= main::holder('SPR_ASTFIELD', 3, 25, 86, 86, "1\t1\t1");
    $s .= main::listbox('LSB_ASTFIELDLIST', 93, 24, 294, 86);
    $s .= main::listbox('LSB_AST_BLOBS', 3, 241, 384, 140);
    $s .= main::listbox('LSB_EXCL_SPHERE', 3, 241, 384, 140);
    $s .= main::frame3x3('S33_TOOLBAR1', 1, 510, 390, 34, "0.16\t0.14\t0.12");
    my %caption = (BTN_GENERATE => 'Gen', BTN_PREVIEW => 'Pre', BTN_EXPORT => 'Exp', BTN_EXPORTBIN => 'Bin', BTN_IMPORT => 'Imp');
    $s .= main::button($_, 12, 515, 30, 20, "Text:\t$caption{$_}") for qw(BTN_GENERATE BTN_PREVIEW BTN_EXPORT BTN_EXPORTBIN BTN_IMPORT);
    my %radio = (CHB_BLOB_SELECT => 'Sel', CHB_BLOB_ADD => 'Add', CHB_BLOB_DELETE => 'Del', CHB_MOVE_BLOB => 'Mov',
                 CHB_MOVE_ASTEROID => 'Ast', CHB_ADD_EXCL_SPHERE => 'Add', CHB_EXCL_DELETE => 'Del', CHB_MOVE_EXCL => 'Mov');
    for my $key (sort keys %radio) {
        my $r = main::radio($key, 78, 515, $radio{$key});
        $r =~ s/Size:\t48\t20/Size:\t30\t20/;
        $s .= $r;
    }
    $s .= main::checkbox('CHB_SWITCH_BLOBEXCL', 347, 517);
    $s .= combo('COM_ASTEROID_SPECIAL', 143, 550, 220, members => ["Text:\tNone", "Text:\tOre", "Text:\tIce"]);
    return $s;
}

# The nebula panel (35): every control the code places, at the place it starts from.
sub nebula_panel {
    my $s = boxes(qw(EDB_CAPTION_MODEL EDB_CAPTION_NAME EDB_CAPTION_KEYNAME EDB_CAPTION_BLOBCOLOR EDB_PATCHPANEL_CAPTION
                     EDB_POSITION_CAPTION EDB_ROTATION_CAPTION EDB_DENSITY_CAPTION EDB_ASTEROIDNEBULA_CAPTION
                     EDB_NEBULACOLOR_CAPTION EDB_NAMEPOSITION_CAPTION EDB_NAMECOLOR_CAPTION EDB_FOGCOLOR_CAPTION
                     EDB_FOGDENSITY_CAPTION EDB_FOGPOWER_CAPTION EDB_FOGNEARPLANE_CAPTION EDB_FOGFARPLANE_CAPTION
                     EDB_RADIATION_CAPTION EDB_CAPTION_ORE_LIST EDB_CAPTION_ADDEFFECT EDB_CAPTION_ASTEROID_BLOBS
                     EDB_CAPTION_BLOB_POSITION EDB_CAPTION_BLOB_SIZE))
          . values_at(qw(EDB_MODEL EDB_NAME EDB_KEYNAME EDB_BLOBCOLOR EDB_PATCHPANEL EDB_POSITION EDB_ROTATION EDB_DENSITY
                         EDB_ASTEROIDNEBULA EDB_NEBULACOLOR EDB_NAMEPOSITION EDB_NAMECOLOR EDB_FOGCOLOR EDB_FOGDENSITY
                         EDB_FOGPOWER EDB_FOGNEARPLANE EDB_FOGFARPLANE EDB_RADIATION EDB_ORE_LIST EDB_BLOB_POSITION
                         EDB_BLOB_SIZE));
    (my $swatch = main::button('BTN_BLOBCOLOR', 371, 168, 16, 16)) =~ s/\tType:\t1\n/\tType:\t6\n/;
    $s .= $swatch;
    $s .= main::button('BTN_PATCHPANEL', 371, 186, 16, 16, "Text:\t...");
    $s .= main::button($_, 371, 24, 16, 16, "Text:\t<>")
        for qw(BTN_POSITION BTN_ROTATION BTN_DENSITY BTN_NAMEPOSITION BTN_FOGDENSITY BTN_FOGPOWER BTN_FOGNEARPLANE
               BTN_FOGFARPLANE BTN_RADIATION);
    $s .= main::button($_, 371, 24, 16, 16) for qw(BTN_NEBULACOLOR BTN_NAMECOLOR BTN_FOGCOLOR);
    $s .= main::button('BTN_GASLIST', 371, 438, 16, 16, "Text:\t...");
    $s .= main::checkbox('CHB_ASTEROIDNEBULA', 371, 258);
    $s .= combo('COM_EFFECT', 143, 456, 220, rows => 8);
    $s .= main::holder('SPR_NEBULA', 3, 25, 86, 86, "1\t1\t1");
    $s .= main::listbox('LSB_NEBULALIST', 93, 24, 294, 86);
    $s .= main::listbox('LSB_BLOBS', 3, 493, 384, 140);
    $s .= main::frame3x3('S33_TOOLBAR1', 1, 672, 390, 20, "0.16\t0.14\t0.12");
    my %radio = (CHB_BLOB_SELECT => 'Sel', CHB_BLOB_ADD => 'Add', CHB_BLOB_DELETE => 'Del', CHB_MOVE_BLOB => 'Mov');
    for my $key (qw(CHB_BLOB_SELECT CHB_BLOB_ADD CHB_BLOB_DELETE CHB_MOVE_BLOB)) {
        my $r = main::radio($key, 45, 677, $radio{$key});
        $r =~ s/Size:\t48\t20/Size:\t30\t20/g;
        $s .= $r;
    }
    my %caption = (BTN_REPOS => 'Rec', BTN_EXPORTTO0 => 'Ex0', BTN_IMPORT => 'Imp', BTN_EXPORT => 'Exp');
    $s .= main::button($_, 177, 677, 30, 20, "Text:\t$caption{$_}") for qw(BTN_REPOS BTN_EXPORTTO0 BTN_IMPORT BTN_EXPORT);
    return $s;
}

# The nebula patch panel (53): the set choice, the sprite sheet, six rows, the patch list and
# its two push buttons.
sub nebula_patch_panel {
    my $s = main::editbox('EDB_SELECT_CAPTION', 3, 24, 136)
          . combo('COM_SELECT', 143, 24, 220, members => ["Text:\tSet0", "Text:\tSet1", "Text:\tSet2", "Text:\tSet3"]);
    $s .= main::holder('SPR_PATCHSPRITE', 3, 42, 384, 372, "1\t1\t1");
    for my $row (qw(ID SIZEMIN SIZEMAX OFFSET TRANSMIN TRANSMAX)) {
        $s .= main::editbox("EDB_PATCH${row}_CAPTION", 3, 420, 136) . main::editbox("EDB_PATCH$row", 143, 420, 220)
            . main::button("BTN_PATCH$row", 371, 420, 16, 16, "Text:\t<>");
    }
    $s .= main::listbox('LSB_PATCHLIST', 3, 528, 384, 120);
    $s .= main::frame3x3('S33_TOOLBAR1', 3, 648, 384, 30, "0.16\t0.14\t0.12");
    my %radio = (CHB_PATCHADD => 'Add', CHB_PATCHREMOVE => 'Del');
    for my $key (qw(CHB_PATCHADD CHB_PATCHREMOVE)) {
        my $r = main::radio($key, 45, 653, $radio{$key});
        $r =~ s/Size:\t48\t20/Size:\t30\t20/g;
        $s .= $r;
    }
    return $s;
}

# The panel id => its controls' writer.
sub extras {
    return (
        5  => \&material_panel,
        31 => sub { join('', map { main::button($_->[0], 3, $_->[1], 76, 16, "Text:\t$_->[2]") }
                         (['BTN_ASSETS', 23, 'Assets'], ['BTN_ASTEROIDS', 41, 'Fields'], ['BTN_AMBIENTS', 59, 'Ambients']))
                    . main::editbox('EDB_OBJECTLIST_FILTER', 3, 77, 78) . combo('COM_OBJECTLIST_FILTER', 82, 77, 170, rows => 10)
                    . object_list('LSB_OBJECTLIST', 2) },
        32 => sub { main::editbox('EDB_OBJECTLIST_FILTER', 3, 23, 78) . combo('COM_OBJECTLIST_FILTER', 82, 23, 170, rows => 10)
                    . object_list('LSB_OBJECTLIST', 3) },
        33 => \&object_properties,
        40 => \&radiation_panel,
        42 => \&character_panel,
        65 => \&manipulation,
        38 => \&path_panel,
        41 => \&trigger_panel,
        34 => \&field_panel,
        58 => \&recalc_panel,
        39 => \&probe_panel,
        35 => \&nebula_panel,
        53 => \&nebula_patch_panel,
        36 => sub { point_set_panel(0) },
        37 => sub { point_set_panel(1) },
    );
}

1;

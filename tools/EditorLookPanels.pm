# The controls of the editor panels that set the look of the view: the ambient (2), the lens
# flare (10) with its sprite picker (11), the screen effects (45), the view options (26), the sun properties (12) and the colour levels (54). The code places every control itself;
# the places here are only where a control starts. Used by tools/make-editor-panels.pl,
# whose control writers (main::editbox, main::button, ...) these lines call.
package EditorLookPanels;
use strict;
use warnings;
use PanelFiles qw(combo);

# The view mode radio buttons with their captions, then the check boxes with theirs.
my @VIEW_MODES = (
    ['FINAL', 'Final'], ['DIFUSE', 'Diffuse'], ['WIREFRAME', 'Wire'], ['OVERDRAW', 'Overdraw'], ['GREY', 'Grey'],
    ['SPEC', 'Specular'], ['GLOSS', 'Gloss'], ['ILLUMINATION', 'Illum.'], ['LIGHTMAP', 'Lightmap'],
    ['NORMALMAP', 'Normal map'], ['NORMAL', 'Normal'], ['NORMALCOMPOZIT', 'Normal comp.'], ['TANGENT', 'Tangent'],
    ['LIGHTGRID', 'Light grid'], ['ALPHA', 'Alpha'], ['AO', 'AO'], ['SSAO', 'SSAO'], ['AOSSAO', 'AO+SSAO'],
    ['GLOW', 'Glow'], ['MIPMAP', 'Mip map'], ['DEPTH', 'Depth'],
);
my @VIEW_CHECKS = qw(
    CHB_ADITIONAL_WIREFRAME CHB_SHOW_SKY CHB_SHOW_FLARE CHB_SHOW_PARTICLE CHB_SHOW_COORD CHB_SHOW_GRID
    CHB_SHOW_HBAO CHB_SHOW_SUNGLOOW CHB_SHOW_SELECTION CHB_SHOW_ALL_ASTEROIDS CHB_LIGHT_DIRECTIONAL
    CHB_LIGHT_AMBIENT CHB_LIGHT_DYNAMIC CHB_SHOW_SCENERIES CHB_SHOW_ASTEROIDS CHB_SHOW_ASTEROIDS_SPHERE
    CHB_SHOW_NEBULA_SPHERE CHB_SHOW_AST_NEBULA_SPHERE CHB_SHOW_NEBULA CHB_SHOW_PATH CHB_SHOW_MAINQUESTTRIGG
    CHB_SHOW_SIDEQUESTTRIGG CHB_SHOW_RNDQUESTTRIGG CHB_SHOW_DEFAULTTRIGG CHB_SHOW_BLUEPRINTTRIGG CHB_SHOW_ALLTRIGGER
);

sub view_options {
    my $s = '';
    $s .= main::radio("RBT_VIEW_$_->[0]", 17, 48, $_->[1]) for @VIEW_MODES;
    $s .= main::checkbox($_, 17, 336) for @VIEW_CHECKS;
    for my $l (['LAB_CAPTION1', 'View mode'], ['LAB_CAPTION2', 'Overlay'], ['LAB_CAPTION3', 'Show'],
               ['LAB_BACKGROUND_COLOUR', 'Background'], ['LAB_LIGHTNING', 'Lights'], ['LAB_AMBIENT', 'Ambient'],
               ['LAB_VIRTUAL_ROTATION', 'Turn the model'], ['LAB_CAPTIONLEVELOBJECT', 'Level objects']) {
        $s .= main::label($l->[0], 17, 28, 200, 18, "Text:\t$l->[1]");
    }
    (my $swatch = main::button('BTN_BACKGROUND_COLOUR', 13, 424, 20, 20)) =~ s/\tType:\t1\n/\tType:\t6\n/;
    $s .= $swatch . combo('COM_AMBIENT', 17, 652, 220, rows => 6);
    for my $b (['UP', '^'], ['DOWN', 'v'], ['LEFT', '<'], ['RIGHT', '>'], ['NULL', '0']) {
        $s .= main::button("BTN_ROT_$b->[0]", 17, 700, 56, 18, "Text:\t$b->[1]");
    }
    return $s;
}

# The sun properties: captions at x 3, boxes at x 83, slide and swatch buttons at x 287.
sub sun_properties {
    my $s = '';
    for my $row (['KEYNAME', 'Key name', 24], ['POSITION', 'Position', 42], ['SIZE', 'Size', 60, 'slide'],
                 ['COLOR0', 'Colour 0', 78, 'swatch'], ['COLOR1', 'Colour 1', 96, 'swatch'], ['GLOW', 'Glow', 114, 'swatch'],
                 ['TRESHOLD', 'Threshold', 132, 'slide']) {
        my ($key, $caption, $y, $button) = @$row;
        $s .= main::editbox("EDB_CAPTION_$key", 3, $y, 78, $caption =~ s/ .*//r) . main::editbox("EDB_$key", 83, $y, 200);
        next unless $button;
        my $b = main::button("BTN_$key", 287, $y, 18, 18, $button eq 'slide' ? "Text:\t<>" : undef);
        $b =~ s/\tType:\t1\n/\tType:\t6\n/ if $button eq 'swatch';
        $s .= $b;
    }
    return $s;
}

# The colour levels: three value rows (brightness or contrast) and per channel the five level
# rows (edit box, slider 0..100, label), the lock and OK and Cancel.
sub colour_levels {
    my $s = '';
    for my $c (qw(R G B)) {
        $s .= main::label("LAB_CAPTION_$c", 17, 34, 40, 18, "Text:\t$c") . main::editbox("EDB_VAL_$c", 60, 34, 60)
            . main::slider("SLI_VAL_$c", 130, 38, 200, 0, 100, 50, 0)
            . main::label("LAB_CAPTION_LEVEL_$c", 17, 34, 200, 18, "Text:\tChannel $c");
        for my $part (qw(IN_MIN IN_MAX OUT_MIN OUT_MAX GAMA)) {
            $s .= main::editbox("EDB_LEVEL_${part}_VAL_$c", 60, 34, 60)
                . main::slider("SLI_LEVEL_${part}_VAL_$c", 130, 38, 200, 0, 100, 0, 0)
                . main::label("LAB_LEVEL_${part}_VAL_$c", 17, 34, 40, 18, "Text:\t" . lc($part =~ s/_//r));
        }
    }
    return $s . main::checkbox('CHB_RGB_LOCK', 17, 130) . main::button('BTN_OK', 200, 160, 80, 24, "TextKN:\tEDITOR_OK")
         . main::button('BTN_CANCEL', 70, 160, 80, 24, "TextKN:\tEDITOR_CANCEL");
}

# The ambient panel: caption boxes, value boxes, slide and swatch buttons, check boxes, the
# three combo boxes and the flare and sun lists (the code lays them out in one column).
my @AMBIENT_CAPTIONS = qw(
    ENVIRONMENT SKYBOX COLOR SATURATION CONTRAST LEVEL LUT CUBEMAP AMBIENTREFLECT ADITIONALREFLECT CUBEMAP_MULT
    CUBEMAP_POW CUBEMAP_SATURATION LIGHT LIGHTCOLOR LIGHTPOSITION LIGHTSORT CAMERA CAMERA_DIRTH CAMERA_DIRTH_P0
    CAMERA_DIRTH_P1 DOF USE_DOF DOF_STRENGTH_NEAR DOF_STRENGTH_FAR DOF_NEAR_START DOF_NEAR_END DOF_FAR_START
    DOF_FAR_END FOG USE_FOG USE_FOG_CB FOG_DENSITY FOG_POWER FOG_COLOR FOG_NEAR_DISTANCE FOG_FAR_DISTANCE ENVCLOUD
    AUTOCAM CLOUD_RELOAD CLOUD_DENSITY CLOUD_DEPTH CLOUD_SCALE CLOUD_COLOR FLARES SUNS
);
my @AMBIENT_VALUES = qw(
    SATURATION BRIGHTNESS CONTRAST LEVEL LUT REFLECTCUBEMAP ADITIONALCUBEMAP CUBEMAP_MULT CUBEMAP_POW
    CUBEMAP_SATURATION LIGHTCOLOR LIGHTPOSITION CAMERA_DIRTH_P0 CAMERA_DIRTH_P1 DOF_STRENGTH_NEAR DOF_STRENGTH_FAR
    DOF_NEAR_START DOF_NEAR_END DOF_FAR_START DOF_FAR_END FOG_DENSITY FOG_POWER FOG_COLOR FOG_NEAR_DISTANCE
    FOG_FAR_DISTANCE CLOUD_DENSITY CLOUD_DEPTH CLOUD_SCALE CLOUD_COLOR
);
my @AMBIENT_BUTTONS = qw(
    SATURATION BRIGHTNESS CONTRAST LEVEL LUT REFLECTCUBEMAP ADITIONALCUBEMAP CUBEMAP_MULT CUBEMAP_POW
    CUBEMAP_SATURATION LIGHTPOSITION_RESET CAMERA_DIRTH_P0 CAMERA_DIRTH_P1 DOF_STRENGTH_NEAR_SLIDE
    DOF_STRENGTH_FAR_SLIDE DOF_NEAR_START_SLIDE DOF_NEAR_END_SLIDE DOF_FAR_START_SLIDE DOF_FAR_END_SLIDE
    FOG_DENSITY_SLIDE FOG_POWER_SLIDE FOG_NEAR_DISTANCE FOG_FAR_DISTANCE CLOUD_RELOAD CLOUD_DENSITY_SLIDE
);

sub ambient {
    my $s = '';
    for my $c (@AMBIENT_CAPTIONS) {
        (my $word = lc $c) =~ s/_.*//;
        $s .= main::editbox("EDB_CAPTION_$c", 3, 24, 68, ucfirst $word);
    }
    $s .= main::editbox('EDB_CAPTOIN_BRIGHTNESS', 3, 24, 68, 'Brightness');
    $s .= main::editbox("EDB_$_", 72, 24, 132) for @AMBIENT_VALUES;
    $s .= main::button("BTN_$_", 206, 24, 18, 16, "Text:\t<>") for @AMBIENT_BUTTONS;
    for my $w (qw(LIGHTCOLOR FOG_COLOR CLOUD_COLOR)) {
        (my $b = main::button("BTN_$w", 206, 24, 18, 16)) =~ s/\tType:\t1\n/\tType:\t6\n/;
        $s .= $b;
    }
    $s .= main::checkbox("CHB_$_", 210, 25) for qw(USE_DOF USE_FOG AUTOCAM);
    $s .= combo('COM_SKYBOX', 72, 24, 132, rows => 6) . combo('COM_LIGHTSORT', 72, 24, 132, rows => 4)
        . combo('COM_CAMERA_DIRTH', 72, 24, 132, rows => 6);
    return $s . main::listbox('LSB_FLARESLIST', 3, 834, 220, 80) . main::listbox('LSB_SUNS_LIST', 3, 932, 220, 60);
}

# The lens-flare panel: the flare's boxes with their slide buttons, the part list and the
# selected part's boxes, the part colour swatch, the picker toggle and OK.
sub flare {
    my $s = '';
    for my $b (qw(FLAREPOSITION FLAREDIRECTION FLARESOURCESIZE PATCHSIZE PATCHOFFSET PATCHOFFSETABS PATCHCOLOR)) {
        $s .= main::editbox("EDB_$b", 100, 30, 180);
    }
    $s .= main::button("BTN_$_", 284, 30, 18, 16, "Text:\t<>")
        for qw(FLAREDIRECTIONSLIDE FLARESOURCESIZESLIDE PATCHSIZESLIDE PATCHOFFSETSLIDE PATCHOFFSETABSSLIDE);
    (my $swatch = main::button('BTN_PATCHCOLOR', 284, 30, 18, 16)) =~ s/\tType:\t1\n/\tType:\t6\n/;
    return $s . $swatch . main::listbox('LSB_PATCHLIST', 8, 30, 300, 120)
         . main::button('BTN_PATCHLIST', 8, 30, 120, 22, "Text:\tSprites")
         . main::button('BTN_OK', 200, 30, 80, 22, "TextKN:\tEDITOR_OK");
}

# The flare sprite picker: the whole sprite sheet (128 x 256 texels) shown at 256 x 512.
sub flare_sprites {
    return "SpriteHolder:\t{\n\tKeyName:\tPATCHTEXTURE\n\tPosition:\t8\t28\n\tSize:\t256\t512\n"
         . "\tSprite:\t{\n\t\tTexture:\tData\\Textures\\Effects\\Flares.dds\n\t\tSourceRect:\t0\t128\t0\t256\n"
         . "\t\tScale:\t2\t2\n\t\tColor:\t1\t1\t1\n\t}\n}\n";
}

# The screen-effect panel: the global screen values, the table actions, the definition list,
# the work copy's boxes and combo boxes, and the showroom.
sub screen_effects {
    my $s = '';
    $s .= main::editbox($_, 3, 24, 92, 'Effects') for qw(EDB_CAPTION1 EDB_CAPTION2 EDB_CAPTION3);
    for my $v (qw(FSREFRACTION BRIGHTNESS FSNOISE SCREENPOWER DURATION PARAM1 PARAM2 PARAM3 PARAM4 PARAM5 PARAM6 COLOR)) {
        $s .= main::editbox("EDB_${v}_CAPTION", 3, 24, 92, ucfirst lc $v) . main::editbox("EDB_$v", 98, 24, 226)
            . main::button("BTN_$v", 328, 24, 16, 16, "Text:\t<>");
    }
    $s .= main::editbox("EDB_${_}_CAPTION", 3, 24, 92, ucfirst lc $_) for qw(NAME SHADER TEXTURE1 TEXTURE2 SUBEFFECT);
    $s .= main::editbox('EDB_NAME', 98, 24, 226) . main::editbox('EDB_PERMANENT', 3, 24, 92, 'Permanent')
        . main::checkbox('CHB_PERMANENT', 332, 24);
    $s .= combo($_, 98, 24, 226, rows => 6) for qw(COM_SHADER COM_TEXTURE1 COM_TEXTURE2 COM_SUBEFFECT);
    my @actions = (['ADD', '+'], ['REMOVE', '-'], ['SAVE', 'S'], ['PLAYWEDIT', 'P'], ['SHOWROOM_ADD', '+'],
                   ['SHOWROOM_REMOVE', '-'], ['PLAY_SELECTED', 'P'], ['PLAY_ALL', 'A']);
    $s .= main::button("BTN_$_->[0]", 3, 114, 30, 30, "Text:\t$_->[1]") for @actions;
    return $s . main::listbox('LSB_EFFECTLIST', 3, 164, 344, 100) . main::listbox('LSB_SHOWROOMLIST', 3, 600, 344, 80);
}

sub extras {
    return (2 => \&ambient, 45 => \&screen_effects, 10 => \&flare, 11 => \&flare_sprites, 12 => \&sun_properties, 26 => \&view_options, 54 => \&colour_levels);
}

1;

# The controls of the editor's effect panels: the particle emitter panel (6) with its patch (16) and curve point (15) panels, the shock-wave panel (46) and the explosion panel (52). The code places
# every control itself; the places here are only where a control starts. Used by
# tools/make-editor-panels.pl, whose control writers (main::editbox, main::button, ...)
# these lines call.
package EditorEffectPanels;
use strict;
use warnings;
use PanelFiles qw(combo);

sub caption { my ($key) = @_; return main::editbox($key, 3, 24, 92); }
sub value   { my ($key) = @_; return main::editbox($key, 98, 24, 226); }
sub slide   { my ($key) = @_; return main::button($key, 328, 24, 16, 16, "Text:\t<>"); }

# The shock-wave rows: caption, value (E edit box, C combo box), slide or picker button.
my @SHOCKWAVE_ROWS = (
    ['EDB_NAME_CAPTION', 'E:EDB_NAME'],
    ['EDB_DELAY_CAPTION', 'E:EDB_DELAY', 'BTN_DELAY'],
    ['EDB_MODELS_TITLE', 'C:COM_MODELS'],
    ['EDB_SHADER_TITLE', 'C:COM_SHADER'],
    ['EDB_COLOR_CAPTION', 'E:EDB_COLOR', 'BTN_COLOR'],
    ['EDB_TEXTURE_TITLE', 'C:COM_TEXTURE'],
    ['EDB_POS_CAPTION', 'E:EDB_POS', 'BTN_POS'],
    ['EDB_R_START_CAPTION', 'E:EDB_R_START', 'BTN_R_START'],
    ['EDB_R_END_CAPTION', 'E:EDB_R_END', 'BTN_R_END'],
    ['EDB_LIFETIME_CAPTION', 'E:EDB_LIFETIME', 'BTN_LIFETIME'],
    ['EDB_DISTORSION_CAPTION', 'E:EDB_DISTORSION', 'BTN_DISTORSION'],
    ['EDB_REFRACTION_CAPTION', 'E:EDB_REFRACTION', 'BTN_REFRACTION'],
    ['EDB_Y_SCALE_CAPTION', 'E:EDB_Y_SCALE', 'BTN_Y_SCALE'],
    ['EDB_GRAPHS_TITLE', 'C:COM_GRAPHS'],
);

sub shockwaves {
    my $s = '';
    for my $key (qw(BTN_ADD BTN_REMOVE BTN_SAVE BTN_PLAYWEDIT)) {
        $s .= main::button($key, 3, 24, 28, 28, "Text:\t" . substr($key, 4, 3));
    }
    $s .= caption('EDB_SHOCKWAVEEFFECTLIST_TITLE') . main::listbox('LSB_SHOCKWAVEEFFECTLIST', 3, 74, 340, 100);
    for my $row (@SHOCKWAVE_ROWS) {
        my ($cap, $val, $btn) = @$row;
        $s .= caption($cap);
        my ($kind, $key) = split(/:/, $val);
        $s .= $kind eq 'C' ? combo($key, 98, 24, 226) : value($key);
        $s .= slide($btn) if $btn;
    }
    # The graph-holder controls of the panel file, which this panel hides.
    $s .= caption('EDB_SHOCWAVEGRAPHNAME_CAPTION') . value('EDB_SHOCWAVEGRAPHNAME') . caption('EDB_GRAPHLIST_TITLE')
        . main::button('BTN_ADD_ASB_ELEMENT', 3, 24, 16, 16) . main::button('BTN_DELETE_ASB_ELEMENT', 3, 24, 16, 16)
        . main::listbox('LSB_GRAPHHOLDER', 3, 24, 200, 60) . caption('EDB_EDITGRAPH_TITLE')
        . main::button('BTN_EDITGRAPH', 3, 24, 16, 16);
    return $s;
}

# The explosion rows: caption, value (E edit box, C combo box), slide button.
my @EXPLOSION_ROWS = (
    ['EDB_EXPLOSIONID_CAPTION_COM', 'C:COM_EXPLOSIONID'],
    ['EDB_EXPLOSIONID_CAPTION', 'E:EDB_EXPLOSIONID', 'BTN_EXPLOSIONID'],
    ['EDB_POSITION_CAPTION', 'E:EDB_POSITION', 'BTN_POSITION'],
    ['EDB_DPOSITION_CAPTION', 'E:EDB_DPOSITION', 'BTN_DPOSITION'],
    ['EDB_ROTATION_CAPTION', 'E:EDB_ROTATION', 'BTN_ROTATION'],
    ['EDB_STARTSIZE_CAPTION', 'E:EDB_STARTSIZE', 'BTN_STARTSIZE'],
    ['EDB_ENDSIZE_CAPTION', 'E:EDB_ENDSIZE', 'BTN_ENDSIZE'],
    ['EDB_COLOR_CAPTION', 'E:EDB_COLOR', 'BTN_COLOR'],
    ['EDB_LIFETIME_CAPTION', 'E:EDB_LIFETIME', 'BTN_LIFETIME'],
    ['EDB_SIZESORT_CAPTION_COM', 'C:COM_SIZESORT'],
    ['EDB_SIZESORT_CAPTION', 'E:EDB_SIZESORT', 'BTN_SIZESORT'],
    ['EDB_BLENDMODE_CAPTION_COM', 'C:COM_BLENDMODE'],
    ['EDB_BLENDMODE_CAPTION', 'E:EDB_BLENDMODE', 'BTN_BLENDMODE'],
    ['EDB_ACTIVEEXPLOSIONS_CAPTION'],
);

sub explosions {
    my $s = '';
    for my $row (@EXPLOSION_ROWS) {
        my ($cap, $val, $btn) = @$row;
        $s .= caption($cap);
        if ($val) {
            my ($kind, $key) = split(/:/, $val);
            $s .= $kind eq 'C' ? combo($key, 98, 24, 226) : value($key);
        }
        $s .= slide($btn) if $btn;
    }
    $s .= main::listbox('LSB_ACTIVEEXPLOSIONS', 3, 276, 340, 100)
        . main::frame3x3('S33_TOOLBAR1', 3, 376, 340, 32, "0.2\t0.17\t0.14")
        . main::radio('CHB_ADDEXPLOSION', 98, 382, 'Add') . main::checkbox('CHB_PLAYEXPLOSION', 150, 382);
    return $s;
}

# The particle emitter panel (6): rows of caption, value (E edit box, C combo box with its
# entries, K check box with its caption box, B button) and slide button. The code places them.
my @PARTICLE_COMBOS = (
    ['COM_BLENDTYPE', 'Additive', 'Alpha', 'Premultiplied', 'Multiply'],
    ['COM_SPACETYPE', 'World_offset', 'World', 'Local', 'Local_bone'],
    ['COM_STARTPOSITIONOFFSETTYPE', 'Point', 'Box', 'Sphere', 'Cylinder', 'Disc', 'Ring', 'Mesh'],
    ['COM_STARTPOSITIONOFFSETALIGN', 'World', 'Local'],
    ['COM_EMISSIONTYPE', 'Time', 'Distance', 'Time_or_distance'],
    ['COM_FORCETYPE', 'Box', 'Icosahedron', 'Ring'],
);
my @PARTICLE_CAPTIONS = qw(EDB_BLENDTYPE EDB_SPACETYPE EDB_CAPTION_PERMANENT EDB_PERMANENT EDB_CAPTION_PATCHLIST
    EDB_PATCHLIST EDB_CAPTION_SIZEGRAPH EDB_CAPTION_PATCHSIZEOFFSET EDB_COLORGRAPH EDB_SOFTNESSCAP EDB_GLOWCAP
    EDB_STARTPOSCAPTION EDB_CAPTION_STARTPOSITIONOFFSET EDB_STARTPOSITIONOFFSETTYPE EDB_CAP_STARTPOSITIONOFFSETALIGN
    EDB_MESHID_CAPTION EDB_CAP_STARTPOSITIONOFFSETROTATION EDB_CAP_STARTPOSITIONOFFSETPARAMA
    EDB_CAP_STARTPOSITIONOFFSETPARAMB EDB_CAP_STARTVELOCITYMIN EDB_CAP_STARTVELOCITYMAX EDB_CAPTION_LIFETIME
    EDB_CAP_SIZETIMELOCK EDB_SIZETIMELOCK EDB_CAP_COLORTIMELOCK EDB_COLORTIMELOCK EDB_CAP_LIFETIME
    EDB_CAP_LIFETIMEDELTA EDB_CAPTION_FORCES EDB_FORCETYPE EDB_CAPTION_ANGLE EDB_CAP_STARTANGLE
    EDB_CAP_TARTANGLEOFFSET EDB_CAP_ANGLEVELOCITY EDB_CAP_VELALIGN EDB_VELALIGN EDB_CAPTION_EMMISION
    EDB_CAP_EMISSIONTIME EDB_CAP_EMISSIONTIMEDELTA EDB_CAP_EMISSIONCOUNT EDB_EMISSIONTYPE EDB_COM_EMISSIONDISTANCE
    EDB_CAP_FORCE_POSITION EDB_FORCE_DIRECTION EDB_FORCE_MARGIN EDB_FORCE_UPVECTOR EDB_FORCE_FREQUENCY
    EDB_TCAP_GRAVITYSTRENGHT EDB_EVENTRADIUS EDB_CAP_GRAVITYRADIUS);
my @PARTICLE_VALUES = qw(EDB_PATCHSIZEOFFSET EDB_SOFTNESS EDB_GLOW EDB_STARTPOSITIONOFFSET
    EDB_STARTPOSITIONOFFSETMESHID EDB_STARTPOSITIONOFFSETROTATION EDB_STARTPOSITIONOFFSETPARAMA
    EDB_STARTPOSITIONOFFSETPARAMB EDB_STARTVELOCITYMIN EDB_STARTVELOCITYMAX EDB_LIFETIME EDB_LIFETIMEDELTA
    EDB_STARTANGLE EDB_STARTANGLEOFFSET EDB_ANGLEVELOCITY EDB_EMISSIONTIME EDB_EMISSIONTIMEDELTA EDB_EMISSIONCOUNT
    EDB_EMISSIONDISTANCE EDB_FORCE_POSITION EDB_FORCE_DIRECTION_VECTOR EDB_FORCE_MARGIN_VECTOR
    EDB_FORCE_UPVECTOR_VECTOR EDB_FORCE_FREQUENCY_SCALAR EDB_GRAVITYSTRENGHT EDB_GRAVITYEVENTRADIUS EDB_GRAVITYRADIUS);
my @PARTICLE_BUTTONS = qw(BTN_PATCHLIST BTN_SIZEGRAPH BTN_PATCHSIZEOFFSETSLIDE BTN_COLORGRAPH BTN_SOFTNESSSLIDE
    BTN_GLOWSLIDE BTN_LIFETIMESLIDE BTN_LIFETIMEDELTASLIDE BTN_ADD_FORCE BTN_DELETE_FORCE BTN_STARTANGLESLIDE
    BTN_STARTANGLEOFFSETSLIDE BTN_ANGLEVELOCITYSLIDE BTN_EMISSIONTIMESLIDE BTN_EMISSIONTIMEDELTASLIDE
    BTN_EMISSIONCOUNTSLIDE BTN_EEMISSIONDISTANCE BTN_FORCE_FREQUENCY_SLIDE BTN_GRAVITYSTRENGHTSLIDE
    BTN_GRAVITYEVENTRADIUSSLIDE BTN_GRAVITYRADIUSSLIDE);

sub particle {
    my $s = '';
    $s .= main::editbox($_, 3, 24, 78) for @PARTICLE_CAPTIONS;
    $s .= main::editbox($_, 82, 24, 122) for @PARTICLE_VALUES;
    $s .= main::button($_, 206, 24, 16, 16, "Text:\t<>") for @PARTICLE_BUTTONS;
    $s .= main::checkbox($_, 210, 24) for qw(CHB_PERMANENT CHB_SIZETIMELOCK CHB_COLORTIMELOCK CHB_VELALIGN);
    for my $c (@PARTICLE_COMBOS) {
        my ($key, @names) = @$c;
        $s .= combo($key, 82, 24, 122, members => [map { "Text:\t$_" } @names]);
    }
    return $s . main::listbox('LSB_FORCELIST', 3, 492, 222, 80);
}

sub particle_patches {
    # The atlas at one eighth of its 2048 by 4096 pixels.
    return main::holder('PATCHTEXTURE', 8, 30, 256, 512, "1\t1\t1") . main::listbox('LSB_PATCHLIST', 268, 30, 130, 500)
        . main::label('LAB_CAPTION', 8, 538, 256, 18, "Text:\tPatch List");
}

# The beam editor panel (9) with its patch (17) and curve point (18) panels.
my @BEAM_CAPTIONS = qw(EDB_CAPTION_SPACETYPE EDB_CAPTION_PERMANENT EDB_PERMANENT_CB EDB_CAPTION_BEAM
    EDB_CAPTION_STARTCOLOR_TIMEGRAPH EDB_CAPTION_ENDCOLOR_TIMEGRAPH EDB_CAPTION_SIZE_TIMEGRAPH EDB_CAPTION_PATCH
    EDB_CAPTION_PATCHLIST EDB_CAPTION_PATCHTYPE EDB_CAPTION_FRAMETIME EDB_CAPTION_TEXTURE EDB_CAPTION_SPEED
    EDB_CAPTION_TILE_NPU EDB_TNPU_CB EDB_CAPTION_TILENUMBER EDB_CAPTION_LIFETIME EDB_CAPTION_LOCKTIMEINSTART
    EDB_LOCKTIMEINSTART_CB EDB_CAPTION_LOCKTIMEINEND EDB_LOCKTIMEINEND_CB EDB_CAPTION_LOCKTIMEINSIZE
    EDB_LOCKTIMEINSIZE_CB EDB_CAPTION_TIME EDB_CAPTION_TIME_DELTA EDB_CAPTION_EMISSION EDB_CAPTION_EMISSION_TIME
    EDB_CAPTION_EMISSION_TIME_DELTA EDB_CAPTION_COUNT);
my @BEAM_VALUES = qw(EDB_PATCHFRAMETIME EDB_TEXTURESPEED EDB_TEXTURETILENUMBER EDB_LIFETIME EDB_LIFETIMEDELTA
    EDB_EMISSIONTIME EDB_EMISSIONTIMEDELTA EDB_EMISSIONCOUNT);
my @BEAM_BUTTONS = qw(BTN_STARTCOLORGRAPH BTN_ENDCOLORGRAPH BTN_SIZEGRAPH BTN_BEAMLIST BTN_PATCHFRAMETIMESLIDE
    BTN_TEXTURESPEEDSLIDE BTN_TEXTURETILENUMBERSLIDE BTN_LIFETIMESLIDE BTN_LIFETIMEDELTASLIDE BTN_EMISSIONTIMESLIDE
    BTN_EMISSIONTIMEDELTASLIDE BTN_EMISSIONCOUNTSLIDE);

sub beam {
    my $s = '';
    $s .= main::editbox($_, 3, 24, 78) for @BEAM_CAPTIONS;
    $s .= main::editbox($_, 82, 24, 122) for @BEAM_VALUES;
    $s .= main::button($_, 206, 24, 16, 16, "Text:\t<>") for @BEAM_BUTTONS;
    $s .= main::checkbox($_, 210, 24)
        for qw(CHB_PERMANENT CHB_TILENUMBERPERUNIT CHB_STARTCOLORTIMELOCK CHB_ENDCOLORTIMELOCK CHB_SIZETIMELOCK);
    $s .= combo('COM_SPACETYPE', 82, 24, 122, members => [map { "Text:\t$_" } qw(World_offset World Local)]);
    $s .= combo('COM_PATCHTYPE', 82, 24, 122, members => [map { "Text:\t$_" } qw(In_turn Random)]);
    return $s;
}

sub beam_patches {
    # The atlas of 128 by 2048 pixels shown at 256 by 512.
    return main::holder('BEAMPATCHTEXTURE', 8, 30, 256, 512, "1\t1\t1") . main::listbox('LSB_BEAMPATCHLIST', 268, 30, 130, 500);
}

sub beam_curves {
    my $s = '';
    $s .= main::label($_, 8, 30, 200, 18, "Text:\t$_") for qw(LAB_CAPTION_START_COLOR LAB_CAPTION_END_COLOR LAB_CAPTION_SIZE);
    $s .= main::editbox('EDB_TEST_COLOR', 8, 52, 120) . main::editbox('EDB_TEST_SIZE', 8, 52, 120)
        . main::editbox('EDB_SIZECOLOR', 8, 76, 200) . main::editbox('EDB_TIME', 8, 100, 120);
    $s .= main::button('BTN_COLOR', 212, 76, 16, 16) . main::button('BTN_SIZESLIDE', 212, 76, 16, 16, "Text:\t<>")
        . main::button('BTN_TIMESLIDE', 132, 100, 16, 16, "Text:\t<>") . main::button('BTN_ADD', 152, 100, 40, 20, "Text:\tAdd");
    return $s . main::listbox('LSB_GRAPH', 8, 126, 260, 160);
}

# The curve points panel: the selected point's value and time above the list of points.
sub curve_points {
    return main::editbox('EDB_SIZECOLOR', 8, 30, 160) . main::editbox('EDB_TIME', 172, 30, 96)
         . main::listbox('LSB_GRAPH', 8, 54, 260, 140);
}

sub extras {
    return (6 => \&particle, 9 => \&beam, 17 => \&beam_patches, 18 => \&beam_curves, 15 => \&curve_points, 16 => \&particle_patches,
            46 => \&shockwaves, 52 => \&explosions);
}

1;

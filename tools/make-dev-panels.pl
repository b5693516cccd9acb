#!/usr/bin/perl
# Writes the developer windows of the data tree: Data/Panels/GAME_Panel56.pan (the
# developer console with its eleven tabs, its switches, statistics lines, lists, cheats,
# the sound test and the hidden SCH block), GAME_Panel57.pan (the environment panel),
# GAME_Panel58.pan (the RGB and levels editor), GAME_Panel72.pan (the colour picker),
# MISC_ParamSlider.pan (panel 73, the parameter slider) and GAME_Panel74.pan (the view
# modes). Captions are plain English texts: these windows show only with the developer
# keys on. Run from the repository root: perl tools/make-dev-panels.pl
use strict;
use warnings;

my $white = 'MorvaData\\Textures\\White.dds';
my $text = "\t\tColor:\t1\t0.95\t0.85\t1\n";

sub sprite {
    my ($w, $h, $color, %o) = @_;
    my $s = "\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t0\t$w\t0\t$h\n";
    $s .= "\t\tTrans:\t$o{trans}\n" if $o{trans};
    $s .= "\t\tSort:\t$o{sort}\n" if $o{sort};
    $s .= "\t\tScale:\t1\t1\n\t\tColor:\t$color\n";
    $s .= "\t\tTransparent:\t$o{alpha}\n" if defined $o{alpha};
    return $s . "\t}\n";
}

# A caption of the panel file: the reader takes one word, so its spaces are written as
# underscores, which the font draws as spaces.
sub words {
    my ($caption) = @_;
    return $caption unless defined $caption;
    (my $c = $caption) =~ s/ /_/g;
    return $c;
}

sub indent {
    my ($s) = @_;
    $s =~ s/^/\t/mg;
    return $s;
}

sub holder {
    my ($key, $x, $y, $w, $h, $color, %o) = @_;
    return "SpriteHolder:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n"
         . sprite($w, $h, $color, %o) . "}\n";
}

sub label {
    my ($key, $x, $y, $w, $caption) = @_;
    $caption //= '_';
    return "Label:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t16\n\tText:\t{\n\t\tText:\t" . words($caption) . "\n"
         . "\t\tWidth:\t$w\n\t\tFont:\t0\n$text\t}\n}\n";
}

sub button {
    my ($key, $x, $y, $w, $h, $caption, %o) = @_;
    my $s = "Button:\t{\n\tKeyName:\t$key\n";
    $s .= "\tType:\t6\n" if $o{swatch};
    $s .= "\tSound:\t{\n\t\tClick:\tmain_menu_smallclick\n\t}\n" unless $o{silent};
    $s .= "\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n";
    if ($o{swatch}) {
        $s .= sprite($w, $h, '1	1	1') . sprite($w, $h, '1	1	1');
    } else {
        $s .= sprite($w, $h, '0.30	0.26	0.20') . sprite($w, $h, '0.55	0.40	0.18');
    }
    if (defined $caption && $caption ne '') {
        $s .= "\tText:\t{\n\t\tText:\t" . words($caption) . "\n\t\tTrans:\t0\t2\n\t\tWidth:\t$w\n\t\tAlign:\ttaCenter\n\t\tFont:\t0\n$text\t}\n";
    }
    return $s . "}\n";
}

sub check {
    my ($key, $x, $y, $caption) = @_;
    my $s = "CheckBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t16\t16\n\tButton:\t{\n"
          . "\t\tPosition:\t0\t0\n\t\tSize:\t16\t16\n" . indent(sprite(16, 16, '0.42	0.3	0.15'))
          . indent(sprite(16, 16, '0.66	0.48	0.22')) . "\t}\n"
          . "\t/* the check mark, shown while the box is checked */\n"
          . sprite(10, 10, '1	0.95	0.85', trans => "3\t3");
    if (defined $caption) {
        $s .= "\tText:\t{\n\t\tText:\t" . words($caption) . "\n\t\tTrans:\t20\t0\n\t\tWidth:\t200\n\t\tFont:\t0\n$text\t}\n";
    }
    return $s . "}\n";
}

sub radio {
    my ($key, $x, $y, $w, $caption, $group) = @_;
    return "RadioButton:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tGroopIndex:\t$group\n\tPosition:\t$x\t$y\n"
         . "\tSize:\t$w\t18\n\tButton:\t{\n\t\tPosition:\t0\t0\n\t\tSize:\t$w\t18\n"
         . "\t\tSound:\t{\n\t\t\tClick:\tmain_menu_smallclick\n\t\t}\n\t}\n"
         . sprite($w, 18, '0.22	0.2	0.18') . sprite($w, 18, '0.66	0.48	0.22')
         . "\tText:\t{\n\t\tText:\t" . words($caption) . "\n\t\tTrans:\t0\t1\n\t\tWidth:\t$w\n\t\tAlign:\ttaCenter\n\t\tFont:\t0\n$text\t}\n}\n";
}

sub edit {
    my ($key, $x, $y, $w, $initial) = @_;
    # Type 1: a three-part frame (left end, middle, right end), then the text and the caret.
    my $s = "EditBox:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tPosition:\t$x\t$y\n\tSize:\t$w\t16\n\tTextSort:\t0\n"
          . sprite(2, 16, '0.30	0.26	0.20') . sprite($w - 4 > 1 ? $w - 4 : 1, 16, '0.16	0.14	0.12')
          . sprite(2, 16, '0.30	0.26	0.20')
          . "\tText:\t{\n";
    # A caption is one word of the file; a number text keeps its spaces.
    $initial = words($initial) if defined $initial && $initial =~ /[A-Za-z]/;
    $s .= "\t\tText:\t$initial\n" if defined $initial && $initial ne '';
    $s .= "\t\tTrans:\t3\t0\n\t\tWidth:\t" . ($w - 6) . "\n\t\tFont:\t0\n$text\t}\n"
        . sprite(2, 14, '0.95	0.82	0.55', trans => "3\t1") . "}\n";
    return $s;
}

sub listbox {
    my ($kind, $key, $x, $y, $w, $rows) = @_;
    my $h = 16 * $rows;
    my $cell = sub {
        my ($color, $sort) = @_;
        my $c = "\tListCell:\t{\n";
        $c .= "\t\tSort:\t$sort\n" if $sort;
        $c .= "\t\tSize:\t$w\t16\n\t\tStaticSprite:\t{\n\t\t\tTexture:\t$white\n\t\t\tSourceRect:\t0\t$w\t0\t15\n"
            . "\t\t\tScale:\t1\t1\n\t\t\tColor:\t$color\n\t\t}\n";
        $c .= "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t3\t0\n\t\t\tWidth:\t" . ($w - 20) . "\n\t\t\tFont:\t0\n"
            . "\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n" unless $sort;
        return $c . "\t}\n";
    };
    return "$kind:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n\tListCellNo:\t$rows\n"
         . "\tListCellOffset:\t16\n" . $cell->('0.16	0.14	0.12') . $cell->('0.24	0.20	0.15', 'ROLLOVER')
         . $cell->('0.45	0.33	0.16', 'SELECT') . "}\n";
}

sub combo {
    my ($key, $x, $y, $w) = @_;
    my $lw = $w - 16;
    return "ComboBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t112\n"
         . "\tButton:\t{\n\t\tPosition:\t$lw\t0\n\t\tSize:\t16\t16\n" . indent(sprite(16, 16, '0.30	0.26	0.20'))
         . indent(sprite(16, 16, '0.55	0.40	0.18')) . "\t}\n"
         . "\tEditBox:\t{\n\t\tType:\t1\n\t\tPosition:\t0\t0\n\t\tSize:\t$lw\t16\n" . indent(sprite(2, 16, '0.30	0.26	0.20'))
         . indent(sprite($lw - 4, 16, '0.16	0.14	0.12')) . indent(sprite(2, 16, '0.30	0.26	0.20'))
         . "\t\tText:\t{\n\t\t\tTrans:\t3\t0\n\t\t\tWidth:\t" . ($lw - 6) . "\n\t\t\tFont:\t0\n"
         . "\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n" . indent(sprite(2, 14, '0.95	0.82	0.55', trans => "3\t1"))
         . "\t}\n"
         . "\tListBox:\t{\n\t\tPosition:\t0\t16\n\t\tListCellNo:\t6\n\t\tListCellOffset:\t16\n"
         . "\t\tListCell:\t{\n\t\t\tSize:\t$lw\t16\n\t\t\tStaticSprite:\t{\n\t\t\t\tTexture:\t$white\n"
         . "\t\t\t\tSourceRect:\t0\t$lw\t0\t15\n\t\t\t\tScale:\t1\t1\n\t\t\t\tColor:\t0.12\t0.1\t0.08\n\t\t\t}\n"
         . "\t\t\tText:\t{\n\t\t\t\tText:\t-\n\t\t\t\tTrans:\t3\t0\n\t\t\t\tWidth:\t" . ($lw - 6) . "\n"
         . "\t\t\t\tFont:\t0\n\t\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t\t}\n\t\t}\n"
         . "\t\tListCell:\t{\n\t\t\tSort:\tROLLOVER\n\t\t\tSize:\t$lw\t16\n\t\t\tStaticSprite:\t{\n"
         . "\t\t\t\tTexture:\t$white\n\t\t\t\tSourceRect:\t0\t$lw\t0\t15\n\t\t\t\tScale:\t1\t1\n"
         . "\t\t\t\tColor:\t0.3\t0.24\t0.16\n\t\t\t}\n\t\t}\n\t}\n}\n";
}

sub slider {
    my ($key, $x, $y, $w, $min, $max, $pos, $vertical) = @_;
    my $s = "Slider:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n";
    $s .= $vertical ? "\tSize:\t12\t$w\n" : "\tSize:\t$w\t12\n\tHorizontal:\t1\n";
    $s .= "\tSliderGraphicWidth:\t$w\n\tSliderWidth:\t10\n\tSliderPositionMin:\t$min\n\tSliderPositionMax:\t$max\n"
        . "\tSliderPosition:\t$pos\n" . sprite($vertical ? 12 : $w, $vertical ? $w : 12, '0.16	0.14	0.12')
        . "\tButton:\t{\n\t\tPosition:\t0\t0\n\t\tSize:\t10\t12\n" . indent(sprite(10, 12, '0.66	0.48	0.22'))
        . "\t}\n}\n";
    return $s;
}

sub scrollbar {
    my ($key, $x, $y, $w) = @_;
    my $b = "\tButton:\t{\n\t\tSize:\t12\t12\n" . indent(sprite(12, 12, '0.42	0.3	0.15')) . "\t}\n";
    return "ScrollBar:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t12\n\tHorizontal:\t1\n"
         . "\tSliderGraphicWidth:\t$w\n\tSliderWidth:\t12\n\tSliderPositionMin:\t0\n\tSliderPositionMax:\t100\n"
         . $b . $b . $b . "}\n";
}

sub s31 {
    my ($key, $x, $y, $w, $h, $color) = @_;
    return "Sprite3x1Holder:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n"
         . sprite(2, $h, $color) . sprite($w - 4, $h, $color) . sprite(2, $h, $color) . "}\n";
}

sub textbox {
    my ($key, $x, $y, $w, $h) = @_;
    my $b = "\t\tButton:\t{\n\t\t\tSize:\t12\t12\n\t\t}\n";
    return "TextBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n"
         . "\tText:\t{\n\t\tText:\t-\n\t\tFont:\t0\n\t\tWidth:\t$w\n\t\tSpacing:\t16\n\t}\n"
         . "\tScrollBar:\t{\n\t\tHorizontal:\t0\n\t\tSliderWidth:\t12\n\t\tSize:\t12\t$h\n$b$b$b\t}\n}\n";
}

sub frame_controls {
    my ($w, $caption) = @_;
    return label('LAB_WINCAPTION', 8, 3, 300, $caption)
         . s31('S31_WINSTATUSBAR', 80, 9, $w - 104, 4, '0.55	0.40	0.18')
         . button('BTN_WINEXIT', $w - 20, 5, 14, 14, 'x');
}

sub write_file {
    my ($name, $content) = @_;
    open(my $fh, '>', "Data/Panels/$name") or die "$name: $!";
    print $fh $content;
    close($fh);
}

# ---------------------------------------------------------------------------------
# Panel 56: the developer console.
my $c = "/* Panel 56: the developer console, written by tools/make-dev-panels.pl. Sprite holder 0\n"
      . "   is its background and the pattern of the profiler's bars, sprite line 0 the pattern of\n"
      . "   the profiler's lines. The code places the tabs' controls and shows each tab's set. */\n";
$c .= "KeyName:\tPNL_CONSOLE\nSize:\t1650\t500\nPosition:\t10\t40\nWindowDragStyle:\t1\nDragRegion:\t0\t0\t1600\t22\n";
$c .= holder('SPR_PROFILER_BACKGROUND', 0, 0, 1650, 500, '0.08	0.08	0.1', alpha => 0.85);
$c .= "SpriteLine:\t{\n\tKeyName:\tSPL_PROFILER_BASE\n\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t0\t4\t0\t4\n"
    . "\t\tTrans:\t0\t50\n\t\tTrans2:\t1000\t50\n\t\tColor:\t0.8\t0.8\t0.8\n\t}\n}\n";
$c .= frame_controls(1650, 'Developer console');
my @tabs = (['RBT_GENERAL', 'General'], ['RBT_GRAPHICS', 'Graphics'], ['RBT_SHIP', 'Weather'],
            ['RBT_PLAYER', 'Player'], ['RBT_SOUND', 'Sound'], ['RBT_HUMAN', 'Villagers'], ['RBT_TRIGGER', 'Trigger'],
            ['RBT_SCRIPTS', 'Scripts'], ['RBT_FOLIAGE', 'Foliage'], ['RBT_MAP', 'Map'],
            ['RBT_RESOURCES', 'Resources']);
for my $i (0 .. $#tabs) {
    $c .= radio($tabs[$i][0], 7 + 98 * $i, 28, 96, $tabs[$i][1], 1);
}
$c .= label('LAB_HINT1', 211, 476, 700, 'Ctrl+Left/Right: tabs   Ctrl+F2: freeze animations   Ctrl+T: log slow phases');
$c .= button('BTN_VIEWMODES', 7, 475, 94, 18, 'View modes');
$c .= button('BTN_SHADERRELOAD', 105, 475, 94, 18, 'Reload shaders');
for my $n (1 .. 14) {
    $c .= label("LAB_DESC$n", 7, 48 + 20 * ($n - 1), 1330);
}
$c .= label('LAB_HINT_GRAPHICS', 7, 330, 900,
            'Numpad -/+: near plane   Numpad / and *: far plane (right Ctrl: finer)   right Ctrl+Backspace: environment');
$c .= label('LAB_LIST1_CAPT', 1349, 52, 200, 'List');
$c .= label('LAB_LIST2_CAPT', 1382, 273, 200, 'List');
$c .= listbox('ListBox', 'LSB_LISTLIST', 1349, 72, 290, 12);
$c .= listbox('ListBox', 'LSB_ADITIONALLIST', 1383, 293, 200, 8);
$c .= listbox('ListBox', 'LSB_UPDATE_LIST', 225, 73, 260, 8);
$c .= label("LAB_CAPT$_", 15, 204 + 14 * $_, 70) for 1 .. 10;
$c .= edit('EDB_GAMA', 90, 204, 100, '0');
$c .= label('LAB_HUMAN_A', 15, 224, 70, 'Adults');
$c .= label('LAB_HUMAN_B', 15, 244, 70, 'Youths');
$c .= label('LAB_HUMAN_C', 15, 264, 70, 'Children');
$c .= edit("EDB_HUMAN_$_", 90, 224 + 20 * (ord($_) - 65), 100, '0') for qw(A B C);
$c .= edit('EDB_UPDATE', 500, 204, 100, '0');

# The switch check boxes at their kept places.
my @checks = (
    ['CHB_REND_TREES', 7, 375, 'Trees'], ['CHB_DRAW_FOLIAGE', 107, 375, 'Foliage'],
    ['CHB_REND_WOODPLANT', 205, 375, 'Forest plants'], ['CHB_REND_SCENERY', 305, 375, 'Scenery'],
    ['CHB_REND_BUILDINGS', 405, 375, 'Buildings'], ['CHB_TRIGGER', 505, 375, 'Triggers'],
    ['CHB_STRUCT_HIT', 605, 375, 'Hit meshes'], ['CHB_SHOWDRAWSTATS', 705, 375, 'Draw stats'],
    ['CHB_CHECKERPATHLINE', 805, 375, 'Path lines'], ['CHB_SHOWHUMANPATH', 905, 375, 'Villager paths'],
    ['CHB_SHOWNAVMESH', 1005, 375, 'Nav mesh'],
    ['CHB_LOG_TAXES', 7, 395, 'Log taxes'], ['CHB_LOG_STOCK_CHANGES', 107, 395, 'Log stock'],
    ['CHB_SEASON_CHANGES', 205, 395, 'Seasons'], ['CHB_BUILD_EVERYWHERE', 305, 395, 'Build anywhere'],
    ['CHB_TREE_GROWTH', 405, 395, 'Tree growth'], ['CHB_STOCK_UNLIMITED', 505, 395, 'Unlimited stock'],
    ['CHB_CS_STATS', 605, 395, 'Cutscene stats'], ['CHB_NO_MONTH', 705, 395, 'No month'],
    ['CHB_DEBUG_SPEED', 805, 395, 'Fifth speed'], ['CHB_ANIMAL_LAYER_LINE', 905, 395, 'Lair lines'],
    ['CHB_FAST_RESEARCH', 107, 435, 'Fast research'], ['CHB_DRAW_PHYSICS', 205, 435, 'No overlay'],
    ['CHB_DRAW_SSAO', 944, 455, 'AO'], ['CHB_DRAW_SHADOWS', 1004, 455, 'Shadows'],
    ['CHB_ASTEROIDCOL', 225, 204, 'Unlocked'],
    # Never shown by a tab.
    ['CHB_SUNGLOW', 1100, 455, 'Sun glow'], ['CHB_SUNRAY', 1160, 455, 'Sun rays'],
    ['CHB_CHECKERFORMATIONLINE', 1100, 435, 'Formation'], ['CHB_CHECKERPATHLINESELECTED', 1160, 435, 'Selected path'],
    ['CHB_CHECKERAUTOPILOT', 1220, 435, 'Autopilot'], ['CHB_CHECKERSHIPPATHLINE', 1280, 435, 'Ship path'],
    ['CHB_COLISIONMESH', 1340, 435, 'Collision'], ['CHB_VIEWSPHERESHIP', 1400, 435, 'View sphere'],
    ['CHB_VIEWHITSHIP', 1460, 435, 'Hit ship'], ['CHB_ANOMALY_MARKER', 1520, 435, 'Anomaly'],
    ['CHB_SHOW_SHIP_STATS', 1100, 415, 'Ship stats'], ['CHB_SHOW_GUARDS', 1160, 415, 'Guards'],
    ['CHB_CHECKER1', 1220, 415, 'Checker 1'], ['CHB_CHECKER2', 1280, 415, 'Post effects'],
    ['CHB_CHECKER3', 1340, 415, 'AO active'],
);
$c .= check(@$_) for @checks;
my @scriptChecks = (['CHB_SCRIPTGLOBALVAR_INT', 'Int'], ['CHB_SCRIPTGLOBALVAR_FLOAT', 'Float'],
                    ['CHB_SCRIPTGLOBALVARSTR', 'String'], ['CHB_SCRIPTGLOBALVAR_BOOL', 'Bool'],
                    ['CHB_SCRIPTGLOBALVARFLO3', 'Float3'], ['CHB_SCRIPT_SCRIPT_GLVAR', 'Variables']);
for my $i (0 .. $#scriptChecks) {
    $c .= check($scriptChecks[$i][0], 7 + 90 * $i, 52, $scriptChecks[$i][1]);
}
$c .= button('BTN_LOGSCRIPTGLOBALVAR', 560, 50, 120, 18, 'Log to file');
$c .= listbox('ListBox', 'LBX_SCRIPTVAR', 7, 74, 900, 18);

# Controls that no tab shows.
$c .= edit('EDB_CONSOLE', 1100, 300, 200);
$c .= button('BTN_OK', 1310, 300, 40, 16, 'OK');
$c .= button($_->[0], $_->[1], 320, 16, 16, '') for (['BTN_GAMASLIDE', 1100], ['BTN_LEVELINMINCOLOR', 1120],
                                                      ['BTN_LEVELINMAXCOLOR', 1140], ['BTN_LEVELOUTMINCOLOR', 1160],
                                                      ['BTN_LEVELOUTMAXCOLOR', 1180], ['BTN_SSAOPAR1', 1200],
                                                      ['BTN_SSAOPAR2', 1220], ['BTN_POWERSLIDE', 1240],
                                                      ['BTN_MDLAMBIENTSLIDE', 1260]);
$c .= edit('EDB_LEVELINMAXCOLOR', 1100, 340, 60, '1.0000');
$c .= edit('EDB_LEVELOUTMINCOLOR', 1170, 340, 60, '0.0000');
$c .= edit('EDB_LEVELOUTMAXCOLOR', 1240, 340, 60, '1.0000');
$c .= edit('EDB_SSAOPAR1', 1310, 340, 60, '1.0000');
$c .= edit('EDB_SSAOPAR2', 1380, 340, 60, '1.0000');
$c .= edit('EDB_POWER', 1450, 340, 60, '1.0000');
$c .= edit('EDB_MDLAMBIENT', 1520, 340, 60, '0.0400');
$c .= scrollbar('SCR_DTIME', 43, 270, 200);
$c .= scrollbar('SCR_TIMELOG_POSITION', 300, 270, 200);
my $sx = 1100;
for my $b (qw(BTN_PLAYRSHIELD BTN_TARGETSHIELD BTN_TARGETHULL BTN_ADDTROOPERS BTN_ADDEXP BTN_CLEAR_STARCHART_FOW
              BTN_FOLLOW BTN_TELEPORT)) {
    $c .= button($b, $sx, 360, 50, 16, '-');
    $sx += 55;
}
$c .= label('LAB_NEBULAFOGPOWCAP', 1100, 380, 60, 'Fog power');
$c .= edit('EDB_NEBULAFOGPOW', 1160, 380, 60, '1.0000');
$c .= label('LAB_NEBULAFOGDENSCAP', 1230, 380, 60, 'Density');
$c .= edit('EDB_NEBULAFOGDENS', 1290, 380, 60, '1.0000');
$c .= label('LAB_NEBULAFOGCOLCAP', 1360, 380, 60, 'Colour');
$c .= edit('EDB_NEBULAFOGCOL', 1420, 380, 120, '1.0000, 1.0000, 1.0000');
$c .= button('BTN_ONEFRAMEUPDATE', 1100, 400, 80, 16, 'One frame');
$c .= button('BTN_ATRP_RELOAD', 1190, 400, 80, 16, 'Reload panel');
$c .= edit('EDB_ATRP_PANELPATH', 1280, 400, 200);
$c .= label('LAB_HULL_MODULE', 10, 350, 150, 'Hull');
$c .= label('LAB_ENGINE_MODULE', 210, 350, 150, 'Engine');
$c .= label('LAB_WING_MODULE', 410, 350, 150, 'Wing');
$c .= combo('COM_HULL_MODULE', 10, 370, 150);
$c .= combo('COM_ENGINE_MODULE', 210, 370, 150);
$c .= combo('COM_WING_MODULE', 410, 370, 150);
$c .= textbox('TXB_PRINTBOX', 1100, 60, 240, 200);

# The sound test: its frame, the music, voice and GUI rows, volumes, and two sets of three
# positional rows.
$c .= holder('SPR_CSL_V00', 5, 48, 2, 300, '0.55	0.40	0.18');
$c .= holder('SPR_CSL_V01', 450, 48, 2, 300, '0.55	0.40	0.18');
$c .= holder('SPR_CSL_V02', 900, 48, 2, 300, '0.55	0.40	0.18');
$c .= holder('SPR_CSL_V10', 1340, 48, 2, 300, '0.55	0.40	0.18');
$c .= holder('SPR_CSL_H', 5, 348, 1337, 2, '0.55	0.40	0.18');
$c .= label('LAB_SCM_MUSIC', 12, 52, 200, 'Music');
$c .= label('LAB_SCV_VOICE', 12, 132, 200, 'Voice');
for my $n (0 .. 2) {
    $c .= combo("COM_SCM_KN$n", 12, 72 + 18 * $n, 260);
    $c .= button("BTN_SCM_PLAY$n", 280, 72 + 18 * $n, 50, 16, 'Play');
    $c .= combo("COM_SCV_KN$n", 12, 152 + 18 * $n, 260);
    $c .= button("BTN_SCV_PLAY$n", 280, 152 + 18 * $n, 50, 16, 'Play');
}
$c .= label('LAB_SCGUI_GUISFX', 12, 212, 200, 'GUI sounds');
$c .= label('LAB_SCGUI_CLICK', 12, 230, 60, 'Click');
$c .= label('LAB_SCGUI_ROLL', 12, 266, 60, 'Rollover');
for my $n (0 .. 1) {
    $c .= combo("COM_SCGUI_CLICK$n", 80 + 180 * $n, 230, 170);
    $c .= combo("COM_SCGUI_ROLL$n", 80 + 180 * $n, 266, 170);
    $c .= button("BTN_SCGUI_TEST$n", 80 + 180 * $n, 300, 170, 18, "Test $n");
}
$c .= label('LAB_SCVOL_VOLUME', 460, 52, 200, 'Volumes');
my @vol = (['MUSIC', 'Music'], ['VO', 'Voice'], ['GUI', 'GUI'], ['3D', 'Effects']);
for my $i (0 .. $#vol) {
    $c .= label("LAB_SCVOL_$vol[$i][0]", 460, 72 + 20 * $i, 60, $vol[$i][1]);
    $c .= slider("SLD_SCVOL_$vol[$i][0]", 530, 74 + 20 * $i, 200, 0, 100, 100);
}
for my $set (['SC3D', 460, 160, '3D sounds'], ['SCA', 910, 52, 'Ambient sounds']) {
    my ($p, $x, $y, $caption) = @$set;
    $c .= label("LAB_${p}_3D", $x, $y, 200, $caption);
    for my $n (0 .. 2) {
        my $ry = $y + 20 + 56 * $n;
        $c .= combo("COM_${p}_KN$n", $x, $ry, 260);
        $c .= button("BTN_${p}_PLAY$n", $x + 268, $ry, 50, 16, 'Play');
        $c .= button("BTN_${p}_STOP$n", $x + 322, $ry, 50, 16, 'Stop') if $p eq 'SCA';
        my @parts = (['POS', 'Pos', 0, 150, '0.0000, 0.0000, 0.0000'], ['MINRNG', 'Min', 160, 70, '0.0000'],
                     ['MAXRNG', 'Max', 240, 70, '0.0000']);
        for my $part (@parts) {
            my ($name, $cap, $dx, $w, $initial) = @$part;
            $c .= label("LAB_${p}_$name$n", $x + $dx, $ry + 18, 30, $cap);
            $c .= s31("S31_${p}_$name$n", $x + $dx + 30, $ry + 18, $w + 4, 16, '0.3	0.24	0.16');
            $c .= edit("EDB_${p}_$name$n", $x + $dx + 32, $ry + 18, $w, $initial);
        }
    }
}

# The SCH block: hidden and placed by the code on every tab.
$c .= holder('SPR_SCH_VLEFT', 1070, 50, 2, 200, '0.55	0.40	0.18');
$c .= label('LAB_SCH_CAP', 1075, 53, 200, 'Camera spline');
for my $i (0 .. 9) {
    my $row = (qw(HEADPOS HEADROT TAILLEN TAILROT LAGSPD LAGDIST WS2DDFAC DDMAX DACC DDECC))[$i];
    my $y = 72 + 18 * $i;
    $c .= s31("S31_SCH_$row", 1075, $y, 180, 16, '0.3	0.24	0.16');
    $c .= label("LAB_SCH_$row", 1077, $y, 90, $row);
    $c .= edit("EDB_SCH_$row", 1168, $y, 80, '0.0000');
}
write_file('GAME_Panel56.pan', $c);

# ---------------------------------------------------------------------------------
# Tool windows: a "Window:" frame (its close button hides the panel, its minimise button
# folds it) with the caption, the status bar and the close button laid out by the code.
sub tool_window {
    my ($key, $w, $h, $x, $y, $caption) = @_;
    return "KeyName:\t$key\nSize:\t$w\t$h\nPosition:\t$x\t$y\nWindowDragStyle:\t1\nDragRegion:\t0\t0\t" . ($w - 24)
         . "\t20\nWindow:\t{\n\tBorderStyle:\t4\n\tDragable:\t1\n\tSize:\t$w\t$h\n\tColorA:\t0.55\t0.40\t0.18\n"
         . "\tColorB:\t0.10\t0.09\t0.08\n\tColorC:\t0.14\t0.12\t0.10\n\tColorD:\t0.30\t0.24\t0.16\n}\n"
         . frame_controls($w, $caption)
         # The frame's own minimise button: without it the frame takes the panel's first
         # button for one.
         . button('BTN_WINMINIMIZE', $w - 38, 5, 14, 14, '-');
}

# Panel 57: the environment panel.
my $e = "/* Panel 57: the environment panel, written by tools/make-dev-panels.pl. The code places\n"
      . "   its rows; the captions are edit boxes used as fixed labels. */\n";
$e .= tool_window('PNL_ENVIRONMENT', 228, 1000, 1400, 40, 'Environment');
my @rows = (
    ['EDB_CAPTION_ENVIRONMENT', 'Environment'], ['EDB_CAPTION_SKYBOX', 'Skybox', 'combo:COM_SKYBOX'],
    ['EDB_CAPTION_COLOR', 'Colour'], ['EDB_CAPTION_SATURATION', 'Saturation', 'edit:EDB_SATURATION', 'BTN_SATURATION'],
    ['EDB_CAPTOIN_BRIGHTNESS', 'Brightness', 'edit:EDB_BRIGHTNESS', 'BTN_BRIGHTNESS'],
    ['EDB_CAPTION_CONTRAST', 'Contrast', 'edit:EDB_CONTRAST', 'BTN_CONTRAST'],
    ['EDB_CAPTION_LEVEL', 'Level', 'edit:EDB_LEVEL', 'BTN_LEVEL'], ['EDB_CAPTION_LUT', 'LUT', 'edit:EDB_LUT', 'BTN_LUT'],
    ['EDB_CAPTION_CUBEMAP', 'Cubemaps'],
    ['EDB_CAPTION_AMBIENTREFLECT', 'Reflect', 'edit:EDB_REFLECTCUBEMAP', 'BTN_REFLECTCUBEMAP'],
    ['EDB_CAPTION_ADITIONALREFLECT', 'Additional', 'edit:EDB_ADITIONALCUBEMAP', 'BTN_ADITIONALCUBEMAP'],
    ['EDB_CAPTION_CUBEMAP_MULT', 'Multiplier', 'edit:EDB_CUBEMAP_MULT', 'BTN_CUBEMAP_MULT'],
    ['EDB_CAPTION_CUBEMAP_POW', 'Power', 'edit:EDB_CUBEMAP_POW', 'BTN_CUBEMAP_POW'],
    ['EDB_CAPTION_CUBEMAP_SATURATION', 'Saturation', 'edit:EDB_CUBEMAP_SATURATION', 'BTN_CUBEMAP_SATURATION'],
    ['EDB_CAPTION_LIGHT', 'Light'],
    ['EDB_CAPTION_LIGHTCOLOR', 'Colour', 'edit:EDB_LIGHTCOLOR', 'swatch:BTN_LIGHTCOLOR'],
    ['EDB_CAPTION_LIGHTPOSITION', 'Position', 'edit:EDB_LIGHTPOSITION', 'BTN_LIGHTPOSITION_RESET'],
    ['EDB_CAPTION_LIGHTSORT', 'Light sort', 'combo:COM_LIGHTSORT'],
    ['EDB_CAPTION_CAMERA', 'Camera'], ['EDB_CAPTION_CAMERA_DIRTH', 'Dirt', 'combo:COM_CAMERA_DIRTH'],
    ['EDB_CAPTION_CAMERA_DIRTH_P0', 'Strength', 'edit:EDB_CAMERA_DIRTH_P0', 'BTN_CAMERA_DIRTH_P0'],
    ['EDB_CAPTION_CAMERA_DIRTH_P1', 'Power', 'edit:EDB_CAMERA_DIRTH_P1', 'BTN_CAMERA_DIRTH_P1'],
    ['EDB_CAPTION_DOF', 'Depth of field'], ['EDB_CAPTION_USE_DOF', 'Use', undef, 'check:CHB_USE_DOF'],
    ['EDB_CAPTION_DOF_STRENGTH_NEAR', 'Near strength', 'edit:EDB_DOF_STRENGTH_NEAR', 'BTN_DOF_STRENGTH_NEAR_SLIDE'],
    ['EDB_CAPTION_DOF_STRENGTH_FAR', 'Far strength', 'edit:EDB_DOF_STRENGTH_FAR', 'BTN_DOF_STRENGTH_FAR_SLIDE'],
    ['EDB_CAPTION_DOF_NEAR_START', 'Near start', 'edit:EDB_DOF_NEAR_START', 'BTN_DOF_NEAR_START_SLIDE'],
    ['EDB_CAPTION_DOF_NEAR_END', 'Near end', 'edit:EDB_DOF_NEAR_END', 'BTN_DOF_NEAR_END_SLIDE'],
    ['EDB_CAPTION_DOF_FAR_START', 'Far start', 'edit:EDB_DOF_FAR_START', 'BTN_DOF_FAR_START_SLIDE'],
    ['EDB_CAPTION_DOF_FAR_END', 'Far end', 'edit:EDB_DOF_FAR_END', 'BTN_DOF_FAR_END_SLIDE'],
    ['EDB_CAPTION_FOG', 'Fog'], ['EDB_CAPTION_USE_FOG', 'Use', 'caption:EDB_CAPTION_USE_FOG_CB', 'check:CHB_USE_FOG'],
    ['EDB_CAPTION_FOG_DENSITY', 'Density', 'edit:EDB_FOG_DENSITY', 'BTN_FOG_DENSITY_SLIDE'],
    ['EDB_CAPTION_FOG_POWER', 'Power', 'edit:EDB_FOG_POWER', 'BTN_FOG_POWER_SLIDE'],
    ['EDB_CAPTION_FOG_COLOR', 'Colour', 'edit:EDB_FOG_COLOR', 'swatch:BTN_FOG_COLOR'],
    ['EDB_CAPTION_FOG_NEAR_DISTANCE', 'Near', 'edit:EDB_FOG_NEAR_DISTANCE', 'BTN_FOG_NEAR_DISTANCE'],
    ['EDB_CAPTION_FOG_FAR_DISTANCE', 'Far', 'edit:EDB_FOG_FAR_DISTANCE', 'BTN_FOG_FAR_DISTANCE'],
    ['EDB_CAPTION_ENVCLOUD', 'Clouds'], ['EDB_CAPTION_AUTOCAM', 'Auto camera', undef, 'check:CHB_AUTOCAM'],
    ['EDB_CAPTION_CLOUD_RELOAD', 'Reload', undef, 'BTN_CLOUD_RELOAD'],
    ['EDB_CAPTION_CLOUD_DENSITY', 'Density', 'edit:EDB_CLOUD_DENSITY', 'BTN_CLOUD_DENSITY_SLIDE'],
    ['EDB_CAPTION_CLOUD_DEPTH', 'Depth', 'edit:EDB_CLOUD_DEPTH'],
    ['EDB_CAPTION_CLOUD_SCALE', 'Scale', 'edit:EDB_CLOUD_SCALE'],
    ['EDB_CAPTION_CLOUD_COLOR', 'Colour', 'edit:EDB_CLOUD_COLOR', 'swatch:BTN_CLOUD_COLOR'],
    ['EDB_CAPTION_FLARES', 'Flares'],
);
my $listKinds = '';
for my $row (@rows) {
    my ($caption, $textCaption, $value, $action) = @$row;
    $e .= edit($caption, 3, 0, 66, $textCaption);
    if ($value) {
        my ($kind, $name) = split /:/, $value;
        $e .= $kind eq 'combo' ? combo($name, 72, 0, 130) : $kind eq 'caption' ? edit($name, 186, 0, 20, '') : edit($name, 72, 0, 130, '');
    }
    if ($action) {
        my ($kind, $name) = $action =~ /:/ ? split(/:/, $action) : ('button', $action);
        $e .= $kind eq 'check' ? check($name, 210, 0) : $kind eq 'swatch' ? button($name, 206, 0, 18, 16, '', swatch => 1)
                                                                          : button($name, 206, 0, 18, 16, '..');
    }
}
$e .= listbox('ListBox', 'LSB_FLARESLIST', 3, 834, 220, 4);
$e .= edit('EDB_CAPTION_SUNS', 3, 0, 66, 'Suns');
$e .= listbox('ListBox', 'LSB_SUNS_LIST', 3, 0, 220, 4);
write_file('GAME_Panel57.pan', $e);

# Panel 58: the RGB and levels editor.
my $l = "/* Panel 58: the RGB and levels editor, written by tools/make-dev-panels.pl */\n";
$l .= tool_window('PNL_COLORCORRECTION', 370, 630, 1000, 60, 'Brightness');
for my $i (0 .. 2) {
    my $ch = (qw(R G B))[$i];
    my $y = 40 + 30 * $i;
    $l .= label("LAB_CAPTION_$ch", 17, $y, 20, $ch);
    $l .= slider("SLI_VAL_$ch", 40, $y + 2, 220, 0, 100, 50);
    $l .= edit("EDB_VAL_$ch", 280, $y, 70, '0.00');
}
my @parts = (['IN_MIN', 'In min', 0], ['IN_MAX', 'In max', 100], ['OUT_MIN', 'Out min', 0], ['OUT_MAX', 'Out max', 100],
             ['GAMA', 'Gamma', 25]);
for my $i (0 .. 2) {
    my $ch = (qw(R G B))[$i];
    my $y = 40 + 185 * $i;
    $l .= label("LAB_CAPTION_LEVEL_$ch", 17, $y, 100, "Channel $ch");
    for my $p (0 .. $#parts) {
        my ($part, $cap, $pos) = @{ $parts[$p] };
        my $py = $y + 22 + 30 * $p;
        $l .= label("LAB_LEVEL_${part}_VAL_$ch", 17, $py, 60, $cap);
        $l .= slider("SLI_LEVEL_${part}_VAL_$ch", 80, $py + 2, 190, 0, 100, $pos);
        $l .= edit("EDB_LEVEL_${part}_VAL_$ch", 280, $py, 70, '0.00');
    }
}
$l .= check('CHB_RGB_LOCK', 17, 130, 'Lock channels');
$l .= button('BTN_CANCEL', 70, 160, 100, 20, 'Cancel');
$l .= button('BTN_OK', 200, 160, 100, 20, 'OK');
write_file('GAME_Panel58.pan', $l);

# Panel 72: the colour picker.
my $p = "/* Panel 72: the colour picker, written by tools/make-dev-panels.pl. The square, the\n"
      . "   alpha strip and the swatches are drawn with corner colours (sprite sort 8). */\n";
$p .= tool_window('PNL_COLORPICKER', 400, 330, 700, 200, 'Colour');
$p .= holder('COLOR_SPRITE', 10, 30, 256, 256, '1	1	1', sort => 8);
$p .= slider('SLD_COLORSLIDER', 274, 30, 256, 0, 1529, 0, 1);
$p .= holder('ALPHA', 294, 30, 16, 256, '1	1	1', sort => 8);
$p .= slider('SLD_ALPHASLIDER', 316, 30, 256, 0, 255, 255, 1);
$p .= label('LAB_RED', 334, 30, 20, 'R');
$p .= edit('EDB_REDCOLOR', 350, 30, 40, '255');
$p .= label('LAB_GREEN', 334, 50, 20, 'G');
$p .= edit('EDB_GREENCOLOR', 350, 50, 40, '0');
$p .= label('LAB_BLUE', 334, 70, 20, 'B');
$p .= edit('EDB_BLUECOLOR', 350, 70, 40, '0');
$p .= label('LAB_ALPHA', 334, 90, 20, 'A');
$p .= edit('EDB_ALPHA', 350, 90, 40, '255');
$p .= holder('NEW_COLOR', 334, 120, 56, 30, '1	1	1', sort => 8);
$p .= holder('OLD_COLOR', 334, 150, 56, 30, '1	1	1', sort => 8);
$p .= button('BTN_OK', 334, 260, 56, 20, 'OK');
$p .= button('BTN_CANCEL', 334, 290, 56, 20, 'Cancel');
write_file('GAME_Panel72.pan', $p);

# Panel 73: the parameter slider.
my $s = "/* Panel 73: the parameter slider, written by tools/make-dev-panels.pl */\n";
$s .= "KeyName:\tPNL_PARAMSLIDER\nSize:\t222\t24\n";
$s .= holder('SPR_BACKGROUND', 0, 0, 222, 24, '0.12	0.1	0.08', alpha => 0.9);
$s .= slider('SLD_PARAMSLIDER', 6, 6, 210, 0, 100, 0);
write_file('MISC_ParamSlider.pan', $s);

# Panel 74: the view modes.
my $v = "/* Panel 74: the view modes, written by tools/make-dev-panels.pl. The code lays it out. */\n";
$v .= tool_window('PNL_VIEWMODES', 254, 858, 1380, 40, 'View modes');
$v .= label('LAB_CAPTION1', 17, 32, 200, 'View mode');
$v .= label('LAB_CAPTION2', 17, 340, 200, 'Overlay');
$v .= label('LAB_CAPTION3', 17, 388, 200, 'Draw');
$v .= label('LAB_LIGHTNING', 17, 556, 200, 'Lights');
$v .= label('LAB_SEASONS', 17, 704, 200, 'Seasons');
for my $mode (qw(FINAL DIFUSE SPEC GLOSS ILLUMINATION LIGHTMAP WIREFRAME GREY OVERDRAW LIGHTGRID NORMALMAP NORMAL
                 NORMALCOMPOZIT TANGENT ALPHA MIPMAP LOD GLOW AO SSAO AOSSAO DEPTH)) {
    $v .= radio("RBT_VIEW_$mode", 17, 0, 98, ucfirst(lc $mode), 2);
}
$v .= check('CHB_ADITIONAL_WIREFRAME', 17, 360, 'Wireframe');
my @vchecks = (['CHB_SHOW_SKY', 'Sky'], ['CHB_SHOW_FLARE', 'Flares'], ['CHB_SHOW_PARTICLE', 'Particles'],
               ['CHB_SHOW_SUNGLOOW', 'Sun glow'], ['CHB_SHOW_HBAO', 'HBAO'], ['CHB_SHOW_COORD', 'Axes'],
               ['CHB_SHOW_GRID', 'Grid'], ['CHB_LIGHT_DIRECTIONAL', 'Directional'], ['CHB_LIGHT_AMBIENT', 'Ambient'],
               ['CHB_LIGHT_DYNAMIC', 'Dynamic'], ['CHB_SHOW_SCENERIES', 'Sceneries'], ['CHB_SHOW_ASTEROIDS', 'Asteroids'],
               ['CHB_SHOW_NEBULA', 'Nebula'], ['CHB_BYPAS_SEASONS', 'Bypass seasons']);
$v .= check($_->[0], 17, 0, $_->[1]) for @vchecks;
$v .= label('LAB_AUTUMN', 17, 746, 200, 'Autumn:0');
$v .= slider('SLI_AUTUMN', 17, 766, 220, 0, 100, 0);
$v .= label('LAB_SNOW', 17, 788, 200, 'Snow:0');
$v .= slider('SLI_SNOW', 17, 808, 220, 0, 100, 0);
write_file('GAME_Panel74.pan', $v);

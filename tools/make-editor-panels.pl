#!/usr/bin/perl
# Writes the editor program's panel list MorvaData/Panels/Panels.pan (67 panels, the panel id
# is the list order) and its panel files MorvaData/Panels/Editor/EDITOR_<id>.pan: every
# panel has the common window frame (background, caption "LAB_WINCAPTION" with the text key
# EDITOR_PANEL_<id>, decoration strip "S31_WINSTATUSBAR", close button "BTN_WINEXIT"); the
# panels the editor's code reaches by key name carry those controls too (the toolbar's
# buttons and check boxes, the status bar's labels, the pop-up menu's entries, ...).
# With --texts it prints the caption text entries (English, then German) instead.
# Run from the repository root: perl tools/make-editor-panels.pl
use strict;
use warnings;
use File::Basename qw(dirname);
use lib dirname(__FILE__);
use PanelFiles ();
use EditorScenePanels;
use EditorEffectPanels;
use EditorCutscenePanels;
use EditorLookPanels;

my $white = 'MorvaData\\Textures\\White.dds';
my $icons = 'MorvaData\\Textures\\GUI_QE.dds';

# id, key name, English caption, German caption, width, height, x, y
my @PANELS = (
    [0, 'SCENE_OVERLAY', 'Scene overlay', 'Szenenüberlagerung', 64, 64, 0, 0],
    [1, 'THIRDS', 'Thirds overlay', 'Drittelraster', 240, 120, 40, 80],
    [2, 'AMBIENT', 'Ambient', 'Umgebung', 300, 400, 40, 80],
    [3, 'TOOLBAR', 'Toolbar', 'Werkzeugleiste', 1920, 42, 0, 0],
    [4, 'STATUS', 'Status bar', 'Statusleiste', 2048, 40, 0, 0],
    [5, 'MATERIAL', 'Material properties', 'Materialeigenschaften', 300, 420, 40, 80],
    [6, 'PARTICLE', 'Particle emitter', 'Partikelemitter', 300, 420, 40, 80],
    [7, 'ASSEMBLY', 'Assembly properties', 'Baugruppeneigenschaften', 278, 640, 40, 80],
    [8, 'SHIP', 'Ship', 'Schiff', 278, 200, 40, 80],
    [9, 'BEAM', 'Beam editor', 'Strahleditor', 300, 320, 40, 80],
    [10, 'FLARE', 'Lens flares', 'Linsenreflexe', 300, 320, 40, 80],
    [11, 'FLARE_PATCH', 'Flare patch texture', 'Reflextextur', 278, 200, 40, 80],
    [12, 'SUN', 'Sun properties', 'Sonneneigenschaften', 278, 240, 40, 80],
    [13, 'TURRET', 'Turret properties', 'Turmeigenschaften', 278, 200, 40, 80],
    [14, 'WAYPOINTS', 'Waypoints', 'Wegpunkte', 278, 200, 40, 80],
    [15, 'CURVE_POINTS', 'Curve points', 'Kurvenpunkte', 278, 200, 40, 80],
    [16, 'PARTICLE_PATCHES', 'Particle patches', 'Partikelbilder', 406, 560, 40, 80],
    [17, 'BEAM_PATCHES', 'Beam patches', 'Strahlbilder', 406, 560, 40, 80],
    [18, 'BEAM_CURVES', 'Beam curves', 'Strahlkurven', 278, 300, 40, 80],
    [19, 'SHADOW_CASCADES', 'Shadow cascades', 'Schattenkaskaden', 278, 200, 40, 80],
    [20, 'COLLISION_LIST', 'Collision meshes', 'Kollisionsnetze', 278, 200, 40, 80],
    [21, 'FONT_GENERATOR', 'Font generator', 'Schriftgenerator', 400, 280, 40, 80],
    [22, 'LOCKIT', 'Localisation kit', 'Lokalisierung', 300, 300, 40, 80],
    [23, 'CONSOLE', 'Console', 'Konsole', 400, 90, 40, 80],
    [24, 'ASSEMBLY_SCALE', 'Assembly scale', 'Baugruppenmaßstab', 278, 124, 40, 80],
    [25, 'TOOLS', 'Tools', 'Werkzeuge', 580, 540, 360, 60],
    [26, 'VIEW', 'View options', 'Ansichtsoptionen', 278, 200, 40, 80],
    [27, 'HIERARCHY', 'Assembly hierarchy', 'Baugruppenhierarchie', 278, 278, 330, 452],
    [28, 'ANIMATION', 'Animation editor', 'Animationseditor', 300, 300, 40, 80],
    [29, 'GAME_PROPERTIES', 'Game properties', 'Spieleigenschaften', 278, 538, 40, 80],
    [30, 'LEVEL_PROPERTIES', 'Level properties', 'Leveleigenschaften', 278, 258, 40, 80],
    [31, 'SCENE_OBJECTS', 'Scene objects', 'Szenenobjekte', 278, 300, 40, 80],
    [32, 'LEVEL_OBJECTS', 'Level objects', 'Levelobjekte', 278, 300, 360, 80],
    [33, 'OBJECT_PROPERTIES', 'Object properties', 'Objekteigenschaften', 278, 258, 680, 80],
    [34, 'ASTEROID_FIELD', 'Universal field', 'Universalfeld', 400, 610, 40, 80],
    [35, 'NEBULA', 'Nebula', 'Nebel', 392, 694, 40, 80],
    [36, 'POINT_PATH', 'Point path', 'Punktpfad', 278, 200, 40, 80],
    [37, 'RANGE_PATH', 'Range path', 'Bereichspfad', 278, 200, 40, 80],
    [38, 'PATH', 'Path', 'Pfad', 278, 200, 40, 80],
    [39, 'CAPTURE_ZONE', 'Reflection probe', 'Reflexionssonde', 278, 200, 40, 80],
    [40, 'RADIATION_ZONE', 'Radiation zone', 'Strahlungszone', 278, 200, 40, 80],
    [41, 'TRIGGER', 'Trigger', 'Auslöser', 278, 200, 40, 80],
    [42, 'ACTOR', 'Actor', 'Akteur', 278, 200, 40, 80],
    [43, 'UNNAMED', 'Object', 'Objekt', 278, 124, 40, 80],
    [44, 'CUTSCENE_TIMELINE', 'Cutscene time line', 'Zwischensequenz-Zeitleiste', 600, 200, 40, 400],
    [45, 'SCREEN_EFFECTS', 'Screen effects', 'Bildeffekte', 300, 300, 40, 80],
    [46, 'SHOCKWAVES', 'Shock waves', 'Druckwellen', 300, 300, 40, 80],
    [47, 'FORCE_FEEDBACK', 'Force feedback', 'Kraftrückmeldung', 350, 198, 40, 80],
    [48, 'GRAPH_HOLDER', 'Curve editor', 'Kurveneditor', 400, 300, 40, 80],
    [49, 'BLEND_CURVES', 'Blend-shape curves', 'Formkurven', 400, 300, 40, 80],
    [50, 'BLEND_CURVE_EDIT', 'Blend-shape curve edit', 'Formkurve bearbeiten', 400, 300, 40, 80],
    [51, 'ANIMATION_SYSTEM', 'Animation system', 'Animationssystem', 834, 600, 40, 80],
    [52, 'EXPLOSIONS', 'Explosions', 'Explosionen', 300, 300, 40, 80],
    [53, 'NEBULA_PATCHES', 'Nebula patches', 'Nebelbilder', 392, 682, 40, 80],
    [54, 'COLOUR_LEVELS', 'Colour levels', 'Farbstufen', 300, 300, 40, 80],
    [55, 'UNUSED', 'Unused', 'Unbenutzt', 64, 64, 40, 80],
    [56, 'SHIP_PATHS', 'Ship paths', 'Schiffspfade', 278, 200, 40, 80],
    [57, 'PROJECT_PACKER', 'Project packer', 'Projektpacker', 278, 124, 40, 80],
    [58, 'RECALCULATION', 'Path recalculation', 'Pfadneuberechnung', 278, 124, 40, 80],
    [59, 'COLOUR_PICKER', 'Colour picker', 'Farbwähler', 310, 400, 40, 80],
    [60, 'MESSAGE_BOX', 'Message', 'Meldung', 254, 140, 400, 300],
    [61, 'DELETE_CONFIRM', 'Delete', 'Löschen', 120, 40, 0, 0],
    [62, 'COMMAND_MENU', 'Menu', 'Menü', 160, 150, 0, 0],
    [63, 'HINT_BOX', 'Caption', 'Beschriftung', 200, 26, 0, 0],
    [64, 'HELP', 'Help', 'Hilfe', 420, 300, 300, 120],
    [65, 'OBJECT_MANIPULATION', 'Object manipulation', 'Objektbearbeitung', 278, 258, 40, 80],
    [66, 'PARAM_SLIDER', 'Parameter slider', 'Parameterregler', 222, 56, 40, 80],
);

my @MORE_TEXTS = (
    ['EDITOR_HELP_TEXT', 'F1 error line test, F2 environment, F5 shadow cascades, F6 screenshot, F9 test script; A assembly, M material, T tools, V view, H help',
     'F1 Fehlerzeile, F2 Umgebung, F5 Schattenkaskaden, F6 Bildschirmfoto, F9 Testskript; A Baugruppe, M Material, T Werkzeuge, V Ansicht, H Hilfe'],
    ['EDITOR_OK', 'OK', 'OK'],
    ['EDITOR_CANCEL', 'Cancel', 'Abbrechen'],
    ['EDITOR_DELETE', 'Delete', 'Löschen'],
    ['EDITOR_DISPLAY_ON_START', 'Show on start', 'Beim Start zeigen'],
    ['EDITOR_TUTORIAL_LINK', 'Tutorial', 'Anleitung'],
    ['EDITOR_PACK', 'Pack', 'Packen'],
    ['EDITOR_PACKER_CAPTION1', 'Texture size', 'Texturgröße'],
    ['EDITOR_PACKER_CAPTION2', 'Platform', 'Plattform'],
    ['EDITOR_PACKER_CAPTION3', 'Output path', 'Ausgabepfad'],
    ['EDITOR_LOCKIT_PARSE', 'List to text file', 'Liste in Textdatei'],
    ['EDITOR_LOCKIT_ALL_TO_TABLE', 'All texts to tables', 'Alle Texte in Tabellen'],
    ['EDITOR_LOCKIT_ALL_TO_EXC', 'All texts against English', 'Alle Texte gegen Englisch'],
    ['EDITOR_LOCKIT_SAVE_TXT', 'One text file to table', 'Eine Textdatei in Tabelle'],
    ['EDITOR_ALT_CAMERA', 'Free-fly camera keys', 'Freiflug-Kameratasten'],
);

if (@ARGV && $ARGV[0] eq '--texts') {
    for my $lang (0, 1) {
        print $lang ? "=== german\n" : "=== english\n";
        for my $p (@PANELS) {
            printf "\ntext: EDITOR_PANEL_%d\n{\n\t%s\n}\n", $p->[0], $p->[2 + $lang];
        }
        for my $t (@MORE_TEXTS) {
            printf "\ntext: %s\n{\n\t%s\n}\n", $t->[0], $t->[1 + $lang];
        }
    }
    exit 0;
}

sub sprite {
    my ($w, $h, $color, $indent, $trans, $tex, $rect) = @_;
    $indent //= "\t";
    $tex //= $white;
    $rect //= "0\t$w\t0\t$h";
    my $t = defined $trans ? "$indent\tTrans:\t$trans\n" : '';
    return "${indent}Sprite:\t{\n$indent\tTexture:\t$tex\n$indent\tSourceRect:\t$rect\n$t"
         . "$indent\tScale:\t1\t1\n$indent\tColor:\t$color\n$indent}\n";
}

sub holder {
    my ($key, $x, $y, $w, $h, $color) = @_;
    return "SpriteHolder:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n" . sprite($w, $h, $color) . "}\n";
}

sub label {
    my ($key, $x, $y, $w, $h, $text, $color) = @_;
    $color //= "1\t0.95\t0.85\t1";
    return "Label:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n\tText:\t{\n\t\t$text\n\t\tWidth:\t$w\n"
         . "\t\tFont:\t0\n\t\tColor:\t$color\n\t}\n}\n";
}

sub button {
    my ($key, $x, $y, $w, $h, $caption, $icon) = @_;
    my $s = "Button:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n";
    if (defined $icon) {
        my $u = ($icon % 16) * 32;
        my $v = int($icon / 16) * 32;
        my $rect = "$u\t" . ($u + 32) . "\t$v\t" . ($v + 32);
        $s .= sprite($w, $h, "0.85\t0.8\t0.7", "\t", undef, $icons, $rect)
            . sprite($w, $h, "1\t1\t1", "\t", undef, $icons, $rect)
            . sprite($w, $h, "0.6\t0.55\t0.5", "\t", undef, $icons, $rect);
    } else {
        $s .= sprite($w, $h, "0.42\t0.3\t0.15") . sprite($w, $h, "0.66\t0.48\t0.22") . sprite($w, $h, "0.22\t0.2\t0.18");
    }
    if (defined $caption) {
        $s .= "\tText:\t{\n\t\t$caption\n\t\tTrans:\t0\t4\n\t\tWidth:\t$w\n\t\tAlign:\ttaCenter\n"
            . "\t\tColor:\t1\t0.95\t0.85\t1\n\t}\n";
    }
    return $s . "}\n";
}

sub checkbox {
    my ($key, $x, $y, $caption) = @_;
    my $s = "CheckBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t24\t24\n\tButton:\t{\n"
          . "\t\tPosition:\t0\t0\n\t\tSize:\t24\t24\n"
          . sprite(24, 24, "0.42\t0.3\t0.15", "\t\t") . sprite(24, 24, "0.66\t0.48\t0.22", "\t\t") . "\t}\n"
          . sprite(16, 16, "1\t0.95\t0.85", "\t", "4\t4");
    return $s . "}\n";
}

sub editbox {
    my ($key, $x, $y, $w, $text) = @_;
    my $t = defined $text ? "\t\tText:\t$text\n" : '';   # one word
    return "EditBox:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tPosition:\t$x\t$y\n\tSize:\t$w\t20\n\tTextSort:\t0\n"
         . sprite(2, 20, "0.66\t0.48\t0.22") . sprite($w - 4, 20, "0.2\t0.15\t0.1") . sprite(2, 20, "0.66\t0.48\t0.22")
         . "\tText:\t{\n$t\t\tTrans:\t4\t3\n\t\tWidth:\t" . ($w - 8) . "\n\t\tFont:\t0\n\t\tColor:\t1\t1\t1\t1\n\t}\n"
         . sprite(2, 14, "0.95\t0.82\t0.55", "\t", "4\t3") . "}\n";
}

sub scrollbuttons {
    my ($indent) = @_;
    my $s = '';
    for my $h (16, 16, 12) {
        $s .= "${indent}Button:\t{\n$indent\tSize:\t16\t$h\n" . sprite(16, $h, "0.66\t0.48\t0.22", "$indent\t") . "$indent}\n";
    }
    return $s;
}

sub listbox {
    my ($key, $x, $y, $w, $h) = @_;
    my $rows = int($h / 20);
    return "ListBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n\tListCellNo:\t$rows\n"
         . "\tListCellOffset:\t20\n\tScrollBarShowOnlyIfNeeded:\t1\n\tScrollBar:\t{\n\t\tPosition:\t" . ($w - 16)
         . "\t0\n\t\tSize:\t16\t$h\n\t\tSliderWidth:\t16\n" . scrollbuttons("\t\t") . "\t}\n"
         . "\tListCell:\t{\n\t\tSize:\t$w\t20\n\t\tStaticSprite:\t{\n\t\t\tTexture:\t$white\n\t\t\tSourceRect:\t0\t$w\t0\t20\n"
         . "\t\t\tScale:\t1\t1\n\t\t\tColor:\t0.18\t0.14\t0.1\n\t\t}\n\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t4\t3\n"
         . "\t\t\tWidth:\t" . ($w - 24) . "\n\t\t}\n\t}\n}\n";
}

# A list whose rows show their text: in the editor every sprite of a row layout takes a cell
# of the row, so a background sprite in front of the text would take the row's text cell.
sub text_listbox {
    my ($key, $x, $y, $w, $h) = @_;
    my $rows = int($h / 20);
    return "ListBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n\tListCellNo:\t$rows\n"
         . "\tListCellOffset:\t20\n\tScrollBarShowOnlyIfNeeded:\t1\n\tScrollBar:\t{\n\t\tPosition:\t" . ($w - 16)
         . "\t0\n\t\tSize:\t16\t$h\n\t\tSliderWidth:\t16\n" . scrollbuttons("\t\t") . "\t}\n"
         . "\tListCell:\t{\n\t\tSize:\t$w\t20\n\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t4\t3\n"
         . "\t\t\tWidth:\t" . ($w - 24) . "\n\t\t}\n\t}\n}\n";
}

sub scrollbar {
    my ($key, $x, $y, $h) = @_;
    return "ScrollBar:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t16\t$h\n\tSliderWidth:\t16\n"
         . scrollbuttons("\t") . "}\n";
}

sub radio {
    my ($key, $x, $y, $caption, $group) = @_;
    $group //= 1;
    return "RadioButton:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tGroopIndex:\t$group\n\tPosition:\t$x\t$y\n\tSize:\t48\t20\n"
         . "\tButton:\t{\n\t\tPosition:\t0\t0\n\t\tSize:\t48\t20\n\t}\n"
         . sprite(48, 20, "0.22\t0.2\t0.18") . sprite(48, 20, "0.66\t0.48\t0.22")
         . "\tText:\t{\n\t\tText:\t$caption\n\t\tTrans:\t0\t3\n\t\tWidth:\t48\n\t\tAlign:\ttaCenter\n"
         . "\t\tColor:\t1\t0.95\t0.85\t1\n\t}\n}\n";
}

sub slider {
    my ($key, $x, $y, $w, $min, $max, $pos, $vertical) = @_;
    my $s = "Slider:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n";
    $s .= $vertical ? "\tSize:\t12\t$w\n" : "\tSize:\t$w\t12\n\tHorizontal:\t1\n";
    $s .= "\tSliderGraphicWidth:\t$w\n\tSliderWidth:\t10\n\tSliderPositionMin:\t$min\n\tSliderPositionMax:\t$max\n"
        . "\tSliderPosition:\t$pos\n" . sprite($vertical ? 12 : $w, $vertical ? $w : 12, "0.16\t0.14\t0.12")
        . "\tButton:\t{\n\t\tPosition:\t0\t0\n\t\tSize:\t10\t12\n" . sprite(10, 12, "0.66\t0.48\t0.22", "\t\t")
        . "\t}\n}\n";
    return $s;
}

# The colour picker: the saturation/value square, the hue slider (0..1529) and the alpha
# strip beside it, the alpha slider (0..255) under it, the four number boxes, the new and
# old swatches and OK and Cancel.
sub colour_picker {
    my $s = holder('COLOR_SPRITE', 10, 30, 256, 256, "1\t1\t1") . slider('SLD_COLORSLIDER', 270, 30, 256, 0, 1529, 0, 1)
          . holder('ALPHA', 286, 30, 16, 256, "1\t1\t1") . slider('SLD_ALPHASLIDER', 10, 292, 256, 0, 255, 255, 0);
    my $x = 10;
    for my $key (qw(EDB_REDCOLOR EDB_GREENCOLOR EDB_BLUECOLOR EDB_ALPHA)) {
        $s .= editbox($key, $x, 312, 60);
        $x += 70;
    }
    return $s . holder('NEW_COLOR', 10, 340, 60, 24, "1\t0\t0") . holder('OLD_COLOR', 80, 340, 60, 24, "1\t0\t0")
         . button('BTN_OK', 150, 366, 70, 26, "TextKN:\tEDITOR_OK")
         . button('BTN_CANCEL', 230, 366, 70, 26, "TextKN:\tEDITOR_CANCEL");
}

sub frame3x3 {
    my ($key, $x, $y, $w, $h, $color) = @_;
    my $s = "Sprite3x3Holder:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n";
    for my $i (0 .. 8) {
        $s .= sprite(4, 4, $color, "\t", undef, $white, "0\t4\t0\t4");
    }
    return $s . "}\n";
}

sub strip3x1 {
    my ($key, $x, $y, $w, $h) = @_;
    my $s = "Sprite3x1Holder:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n";
    for my $i (0 .. 2) {
        $s .= sprite(4, $h, "0.45\t0.36\t0.2", "\t", undef, $white, "0\t4\t0\t$h");
    }
    return $s . "}\n";
}

sub window_frame {
    my ($id, $w, $h) = @_;
    return holder('SPR_BACKGROUND', 0, 0, $w, $h, "0.12\t0.11\t0.1")
         . label('LAB_WINCAPTION', 8, 5, 200, 18, "TextKN:\tEDITOR_PANEL_$id")
         . strip3x1('S31_WINSTATUSBAR', 120, 9, $w - 144, 9)
         . button('BTN_WINEXIT', $w - 20, 5, 14, 14, "Text:\tx");
}

# The toolbar's icon cells in GUI_QE.dds, by key.
my @TOOLBAR_BUTTONS = qw(
    BTN_LEVEL BTN_ASSEMBLY BTN_MODEL BTN_MATERIAL BTN_ANIMATION BTN_PARTICLE BTN_BEAM BTN_FLARE BTN_SHIP BTN_ACTOR
    BTN_ASSEMBLY_NEW BTN_ASSEMBLY_LOAD BTN_ASSEMBLY_SAVE BTN_ASSEMBLY_SAVECOMPRESS
    BTN_NEW BTN_LOADMODEL BTN_SAVEMODEL BTN_SAVECOMPRESSMODEL BTN_SAVECOLISIONMODEL BTN_OVERWRITE_MODEL_AND_LOD
    BTN_MATERIAL_LOAD BTN_MATERIAL_SAVE BTN_MATERIAL_SAVECOMPRESSED
    BTN_ANIMATION_LOAD BTN_ANIMATION_SAVE BTN_ANIMATION_SAVECOM BTN_ANIMATION_IMPORT_BLEND BTN_ANIMATION_EDITBLEND
    BTN_ANIMATION_SYSTEM
    BTN_PARTICLE_NEW BTN_PARTICLE_LOAD BTN_PARTICLE_SAVE BTN_BEAM_NEW BTN_BEAM_LOAD BTN_BEAM_SAVE
    BTN_AMB_NEW BTN_AMB_LOAD BTN_AMB_SAVE BTN_AMB_SAVECOMPRESS BTN_AMB_CUBEMAP
    BTN_SHIP_NEW BTN_SHIP_LOAD BTN_SHIP_SAVE BTN_SHIP_SAVECOMPRESS BTN_SHIP_ADDTURRET BTN_SHIP_DELTURRET
    BTN_SHIP_PROPTURRET BTN_SHIP_THRUSTER_DISPLAY BTN_SHIP_HITPOINTS_SHOW
    BTN_LEVEL_NEW BTN_LEVEL_LOAD BTN_LEVEL_SAVE BTN_LEVEL_SAVE_COMPRESSED BTN_PLAY_LEVEL BTN_RUN_GAME
    BTN_LEVEL_PROPERTIES BTN_ASSEMBLYSCALE
    BTN_TOOLS BTN_CUTSCENE_EDITOR BTN_PROJECTPARAM BTN_OBJECT_MANIPULATION BTN_PROJECT_PACKER BTN_CAMERATOCENTER
    BTN_RELOADMATERIAL BTN_FONTRENDER BTN_LOCKIT BTN_VIEW BTN_POSTPROCESSING BTN_HELP
    BTN_SHOCKWAVE BTN_FORCEFEEDBACK BTN_EXPLOSIONS
);
my @TOOLBAR_CHECKS = qw(
    CHB_WAYPOINTS_SHOW CHB_ANIMATION_PLAY CHB_ANIMATION_BONES CHB_ANIMATION_INITPOSE CHB_SHIP_TURRETSHOW
    CHB_SHIP_FPC_ACTIVE CHB_BSHIELD CHB_BOUNDSPHERE CHB_BOUNDAABB CHB_COLISIONMESH CHB_HITMESH
);

sub toolbar {
    my $s = frame3x3('S3H_TOOLS0', 0, 0, 1920, 42, "0.16\t0.14\t0.12");
    $s .= frame3x3('S3H_TOOLS1', 0, 0, 243, 42, "0.24\t0.2\t0.16");
    $s .= frame3x3('S3H_TOOLS2', 243, 0, 147, 42, "0.2\t0.17\t0.14");
    $s .= frame3x3('S3H_TOOLS4', 390, 0, 160, 42, "0.26\t0.22\t0.16");
    $s .= frame3x3('S3H_TOOLS3', 565, 0, 403, 42, "0.22\t0.19\t0.15");
    my $cell = 0;
    for my $key (@TOOLBAR_BUTTONS) {
        $s .= button($key, 0, 5, 32, 32, undef, $cell++);
    }
    for my $key (@TOOLBAR_CHECKS) {
        $s .= checkbox($key, 0, 9);
    }
    $s .= editbox('EDB_SHIP_THRUSTER_DISPLAY', 574, 15, 30);
    return $s;
}

sub status_bar {
    my $s = "SpriteHolder:\t{\n\tKeyName:\tSPR_FOOTER\n\tPosition:\t0\t0\n\tSize:\t2048\t40\n"
          . sprite(2048, 40, "0.1\t0.09\t0.08") . "}\n";
    my @x = (8, 640, 1040, 1220, 1400, 1580);
    for my $i (0 .. 5) {
        $s .= label("LAB_STATUS_$i", $x[$i], 2, $i == 0 ? 620 : 170, 16, "Text:\t-", "0.8\t0.8\t0.75\t1");
    }
    $s .= label('LAB_MESSAGE', 8, 20, 1400, 16, "Text:\t-", "0\t0\t0\t0");
    $s .= button('BTN_DISPLAY_OLD_ERROR_MESSAGE', 990, 6, 28, 28, undef, 70);
    return $s;
}

# The tools panel: the one-shot tools as a column of buttons, the switches and the import
# options as check boxes with their captions, the bone signs, the kinds that pack all for
# publish packs, and the two combo boxes (last, so that an open list draws over the rest).
my @TOOL_BUTTONS = (
    [BTN_PACK_MAP => 'Pack map'], [BTN_BATCHTXT => 'Models to text'], [BTN_BATCHBIN => 'Models to binary'],
    [BTN_COLLISIONBATCHTXT => 'Collision to text'], [BTN_COLLISIONBATCHBIN => 'Collision to binary'],
    [BTN_OBJTOCOLBATCHTXT => 'OBJ to collision'], [BTN_ANIMATIONSTOTXT => 'Animations to text'],
    [BTN_ANIMATIONSTOBIN => 'Animations to binary'], [BTN_ASBBATCHTXT => 'Assemblies to text'],
    [BTN_ASBBATCHBIN => 'Assemblies to binary'], [BTN_PACK_SCRIPT => 'Compile scripts'],
    [BTN_PACK_SCRIPT_FOR_PUBLISH => 'Pack scripts'], [BTN_DO_ALL_BIN => 'Pack all for publish'],
    [BTN_MDL2OBJ => 'Model to OBJ'], [BTN_RECOMPILE_SHADERS => 'Reload shaders'],
    [BTN_FLIPALLTRIANGLE => 'Repair tangents'], [BTN_RECALCULATETANGENTS => 'Recalculate tangents'],
    [BTN_CANCEL => 'Close'],
);
my @TOOL_SWITCHES = (
    [CHB_SAVETOTEMP => 'Save to TempData'], [CHB_HIDE_SKY => 'Hide sky'], [CHB_ALT_CAMERA => 'Free-fly camera keys'],
    [CHB_ROTX => 'Rotate X 90'], [CHB_FLIPX => 'Flip normal X'], [CHB_FLIPY => 'Flip normal Y'],
    [CHB_FLIPZ => 'Flip normal Z'], [CHB_MIRRORDIR => 'Mirror direction'], [CHB_MIRRORTANX => 'Mirror tangent X'],
    [CHB_MIRRORTANY => 'Mirror tangent Y'], [CHB_MIRRORTANZ => 'Mirror tangent Z'],
    [CHB_FLIP_VERTEX_X => 'Flip vertex X'], [CHB_FLIP_VERTEX_Y => 'Flip vertex Y'],
    [CHB_FLIP_VERTEX_Z => 'Flip vertex Z'],
);
my @BONE_SWITCHES = map { my ($k, $n) = @$_; map { ["CHB_BONE$k$_" => "Bone $n $_ -1"] } qw(X Y Z) }
    (['POSITION', 'position'], ['ROTATION', 'rotation'], ['SCALE', 'scale']);
my @PUBLISH_KINDS = qw(ASB SAL SHP PAR GRA ICS MG STA DIA DER ANO PRP SPT MTR CUTSC WRD STR TXT ANISYS AMB);

sub tools_panel {
    my $s = '';
    my $y = 32;
    for my $b (@TOOL_BUTTONS) {
        $s .= button($b->[0], 10, $y, 150, 22, "Text:\t$b->[1]");
        $y += 26;
    }
    $y = 32;
    for my $c (@TOOL_SWITCHES) {
        $s .= checkbox($c->[0], 172, $y) . label("LAB_$c->[0]", 200, $y + 3, 150, 20, "Text:\t$c->[1]");
        $y += 26;
    }
    $y = 32;
    for my $c (@BONE_SWITCHES) {
        $s .= checkbox($c->[0], 360, $y) . label("LAB_$c->[0]", 388, $y + 3, 180, 20, "Text:\t$c->[1]");
        $y += 26;
    }
    my $k = 0;
    for my $kind (@PUBLISH_KINDS) {
        my ($cx, $cy) = (360 + 54 * ($k % 4), 280 + 26 * int($k / 4));
        $s .= checkbox("CHB_BIN_$kind", $cx, $cy) . label("LAB_BIN_$kind", $cx + 26, $cy + 4, 28, 20, "Text:\t" . lc($kind));
        $k++;
    }
    $s .= label('LAB_IMPORT_PRESET', 172, 412, 150, 20, "Text:\tImport preset");
    $s .= label('LAB_BATCHPATH', 360, 412, 150, 20, "Text:\tBatch script");
    $s .= button('BTN_RUNBATCH', 360, 470, 100, 22, "Text:\tRun batch");
    $s .= PanelFiles::combo('COM_IMPORT_PRESET', 172, 432, 170);
    $s .= PanelFiles::combo('COM_BATCHPATH', 360, 432, 200, members => ['BuildData.bat', 'PackRelease.bat']);
    return $s;
}

# The animation editor (panel 28): the skeleton, the clips with their name, speed and loop
# sort, the test voice, the attachments to bones, the included bones, the mixer of four clips
# and the sequence switch, at the places the panel's refresh lays them out (lists of 100).
# Captions are edit boxes of one word; the mixer combos are filled by the panel itself.
sub animation_editor {
    my $s = '';
    my $caption = sub { my ($key, $y, $text, $w) = @_; editbox($key, 3, $y, $w // 76, $text) };
    my $field = sub { my ($key, $y, $w) = @_; editbox($key, 82, $y, $w // 170) };
    my ($h1, $h2, $h3) = (100, 100, 100);
    $s .= $caption->('EDB_CAPTION_BONES', 24, 'Bones', 250) . listbox('LSB_BONES', 3, 42, 270, $h1);
    my $y1 = 42 + $h1;
    $s .= $caption->('EDB_CAPTION_BONESNAME', $y1, 'Name') . $field->('EDB_BONESNAME', $y1);
    $s .= $caption->('EDB_CAPTION_PARENT', $y1 + 18, 'Parent') . $field->('EDB_PARENT', $y1 + 18);
    $s .= $caption->('EDB_CAPTION_SKIN_VIEW', $y1 + 36, 'Skin')
        . PanelFiles::combo('COM_SKIN_VIEW', 82, $y1 + 36, 170, members => ['Off', 'Bone']);
    $s .= $caption->('EDB_CAPTION_ANIMATION', $y1 + 54, 'Animations', 250) . listbox('LSB_ANIMATION', 3, $y1 + 72, 270, $h2);
    my $y2 = $y1 + 72 + $h2;
    $s .= $caption->('EDB_CAPTION_VIEW_SHAPE', $y2, 'Shape') . PanelFiles::combo('COM_VIEW_SHAPE', 82, $y2, 170);
    $s .= $caption->('EDB_CAPTION_TEST_VOICE', $y2 + 18, 'Voice') . $field->('EDB_TEST_VOICE', $y2 + 18)
        . button('BTN_TEST_VOICE', 256, $y2 + 18, 18, 18, "Text:\t...");
    $s .= $caption->('EDB_CAPTION_ANIMNAME', $y2 + 36, 'Clip') . $field->('EDB_ANIMNAME', $y2 + 36);
    $s .= $caption->('EDB_CAPTION_ANIMSPEED', $y2 + 54, 'Speed') . $field->('EDB_ANIMSPEED', $y2 + 54)
        . button('BTN_ANIMSPEEDSLIDE', 256, $y2 + 54, 18, 18, "Text:\t<>");
    $s .= $caption->('EDB_CAPTION_LOOPSORT', $y2 + 72, 'Loop')
        . PanelFiles::combo('COM_LOOPSORT', 82, $y2 + 72, 170, rows => 4,
                            members => ['Forward_0', 'Forward', 'Backward_2', 'Backward']);
    $s .= $caption->('EDB_CAPTION_ATTACHMENTS', $y2 + 90, 'Attachments', 250);
    $s .= $caption->('EDB_CAPTION_USE_ATTACHMENTS', $y2 + 108, 'Use') . $field->('EDB_USE_ATTACHMENTS', $y2 + 108)
        . checkbox('CHB_USE_ATTACHMENTS', 260, $y2 + 108);
    $s .= listbox('LSB_ATTACHMENTS_LIST', 3, $y2 + 126, 270, $h3);
    my $y3 = $y2 + 126 + $h3;
    $s .= $caption->('EDB_CAPTION_ASSEMBLY_ID', $y3, 'Bone') . $field->('EDB_ASSEMBLY_ID', $y3);
    $s .= $caption->('EDB_CAPTION_ASSEMBLY_OFFSET', $y3 + 18, 'Offset');
    $s .= $caption->('EDB_CAPTION_ASSEMBLY_ROTATION', $y3 + 36, 'Rotation');
    my @xs = (82, 140.8, 199.6);
    for my $i (0 .. 2) {
        my $axis = ('X', 'Y', 'Z')[$i];
        $s .= editbox("EDB_ASSEMBLY_OFFSET_$axis", $xs[$i], $y3 + 18, 56) . editbox("EDB_ASSEMBLY_ROTATION_$axis", $xs[$i], $y3 + 36, 56);
    }
    $s .= editbox('EDB_OPENBLENDSHAPES', 3, $y3 + 54, 170) . button('BTN_OPENBLENDSHAPES', 180, $y3 + 54, 90, 18, "Text:\tBlend shapes");
    # The included bones: a 16 x 16 icon of the GUI atlas (the code picks the included or the
    # excluded one) before the bone's name.
    my $icon = "\t\tSprite:\t{\n\t\t\tTexture:\t$icons\n\t\t\tSourceRect:\t67\t83\t353\t369\n\t\t\tTrans:\t2\t2\n"
             . "\t\t\tScale:\t1\t1\n\t\t\tColor:\t1\t1\t1\n\t\t}\n";
    $s .= $caption->('EDB_CAPTION_INCLUDED_BONES', $y3 + 76, 'Included', 250)
        . PanelFiles::list_box('LSB_INCLUDED_BONES', 3, $y3 + 94, 270, 5, 20, $icon . PanelFiles::row_text(20, 3, 240));
    my $ym = $y3 + 200;
    $s .= $caption->('EDB_CAPTION_ANIMATION_MIXER', $ym, 'Mixer', 250);
    $s .= $caption->('EDB_CAPTION_USE_MIXER', $ym + 18, 'Use') . $field->('EDB_USE_MIXER', $ym + 18) . checkbox('CHB_USE_MIXER', 260, $ym + 18);
    for my $n (1 .. 4) {
        my $y = $ym + 18 + 20 * $n;
        $s .= $caption->("EDB_CAPTION_MIXER_ANIM$n", $y, "Clip$n")
            . PanelFiles::combo("COM_MIXER_ANIM$n", 82, $y, 110)
            . editbox("EDB_WEIGHT_MIXER_ANIM$n", 196, $y, 30, 'w') . editbox("EDB_WEIGHT_MIXER_ANIM${n}_VALUE", 228, $y, 46);
    }
    my $ys = $ym + 120;
    $s .= $caption->('EDB_CAPTION_SEQUENCE_ANIMATION', $ys, 'Sequence') . $field->('EDB_SEQUENCE_ANIMATION', $ys)
        . checkbox('CHB_SEQUENCE_ANIMATION', 260, $ys);
    return $s;
}

# The animation-system panel (panel 51): the mode strip with its three radio buttons, the
# load and save buttons and the add and delete buttons; the variables, nodes, transitions and
# conditions in three column pairs (x 3/82, 280/359, 557/636), lists at y 84 of 200, the rows
# below them 18 apart from y0 = 284, where the panel's start-up lays them out.
sub animation_system {
    my $s = '';
    my $lh = 200;
    my $y0 = 84 + $lh;
    my $row = sub { $y0 + 18 * $_[0] };
    $s .= frame3x3('S3H_TOOLS0', 3, 24, 828, 42, "0.14\t0.12\t0.1") . frame3x3('S3H_TOOLS1', 3, 24, 109, 42, "0.2\t0.16\t0.12")
        . frame3x3('S3H_TOOLS2', 112, 24, 77, 42, "0.2\t0.16\t0.12");
    $s .= radio('RDB_GLOBAL_VAR', 11, 29, 'Var', 7) . radio('RDB_ANIMATIONS', 43, 29, 'Anim', 7)
        . radio('RDB_BLEND_SHAPES', 75, 29, 'Shape', 7);
    $s .= button('BTN_LOAD_ANISYS', 119, 29, 30, 30, "Text:\tLoad") . button('BTN_SAVE_ANISYS', 151, 29, 30, 30, "Text:\tSave");
    $s .= button('BTN_ADDVAR', 190, 29, 30, 30, "Text:\t+") . button('BTN_DELVAR', 222, 29, 30, 30, "Text:\t-")
        . button('BTN_ADD_ANIM_NODE', 190, 29, 30, 30, "Text:\t+N") . button('BTN_DEL_ANIM_NODE', 222, 29, 30, 30, "Text:\t-N")
        . button('BTN_ADD_TRANSITION_NODE', 254, 29, 30, 30, "Text:\t+T")
        . button('BTN_DEL_TRANSITION_NODE', 286, 29, 30, 30, "Text:\t-T");
    my $cap = sub { my ($key, $x, $y, $text, $w) = @_; editbox($key, $x, $y, $w // 76, $text) };
    my $combo = sub { my ($key, $x, $y, @members) = @_; PanelFiles::combo($key, $x, $y, 190, rows => 6, members => [@members]) };
    # Variables and nodes.
    $s .= $cap->('EDB_CAPTION_LISTGLOBALVAR', 3, 66, 'Variables', 270) . $cap->('EDB_CAPTION_ANIMATION_NODES', 3, 66, 'Nodes', 270);
    $s .= listbox('LSB_GLOBALVAR', 3, 84, 270, $lh) . listbox('LSB_ANIMATION_NODES', 3, 84, 270, $lh);
    $s .= $cap->('EDB_CAPTION_VARSORT', 3, $row->(0), 'Kind') . $combo->('COM_VARSORT', 82, $row->(0), 'bool', 'float', 'int', 'wChar');
    $s .= $cap->('EDB_CAPTION_NODENAME', 3, $row->(0), 'Node') . editbox('EDB_NODENAME', 82, $row->(0), 190);
    $s .= $cap->('EDB_CAPTION_GLOBALVAR', 3, $row->(1), 'Name') . editbox('EDB_GLOBALVAR', 82, $row->(1), 190);
    $s .= $cap->('EDB_CAPTION_CLIPNAME', 3, $row->(1), 'Clip') . $combo->('COM_CLIPNAME', 82, $row->(1));
    $s .= $cap->('EDB_CAPTION_GLOBALVARVAL', 3, $row->(2), 'Value') . editbox('EDB_GLOBALVARVAL', 82, $row->(2), 190);
    # Transitions.
    $s .= $cap->('EDB_CAPTION_ANIMATIONTRANSITION', 280, 66, 'Transitions', 270) . listbox('LSB_ANIMATIONTRANSITION', 280, 84, 270, $lh);
    $s .= $cap->('EDB_CAPTION_TRANSITION_CHECK_SORT', 280, $row->(0), 'Check')
        . $combo->('COM_TRANSITION_CHECK_SORT', 359, $row->(0), 'EveryUpdate', 'OnAnimationEnd');
    $s .= $cap->('EDB_CAPTION_TRANSITION_PARENT', 280, $row->(1), 'Parent') . editbox('EDB_TRANSITION_PARENT', 359, $row->(1), 190);
    $s .= $cap->('EDB_CAPTION_TRANSITION_NEXTNODE', 280, $row->(2), 'Next') . $combo->('COM_TRANSITION_NEXTNODE', 359, $row->(2));
    $s .= $cap->('EDB_CAPTION_TRANSITION_DURATION', 280, $row->(3), 'Duration') . editbox('EDB_TRANSITION_DURATION', 359, $row->(3), 190);
    $s .= $cap->('EDB_CAPTION_TRANSITION_DIRECTION', 280, $row->(4), 'Direction')
        . $combo->('COM_TRANSITION_DIRECTION', 359, $row->(4), 'Forward', 'Backward');
    $s .= $cap->('EDB_CAPTION_TRANSITION_ROOTBONE', 280, $row->(5), 'RootBone')
        . $combo->('COM_TRANSITION_ROOTBONE', 359, $row->(5), 'Updated', 'NotUpdated');
    # Conditions.
    $s .= $cap->('EDB_CAPTION_ANIM_CONDITION', 557, 66, 'Conditions', 270) . listbox('LSB_ANIM_CONDITION', 557, 84, 270, $lh);
    $s .= $cap->('EDB_CAPTION_TRANS_COND_OPERATOR', 557, $row->(0), 'Operator')
        . $combo->('COM_TRANS_COND_OPERATOR', 636, $row->(0), '=', '!=', '>', '>=', '<', '<=');
    for my $n (1, 2) {
        my $r = $n == 1 ? 1 : 5;
        $s .= $cap->("EDB_CAPTION_TRANS_COND_$n", 557, $row->($r), "Operand$n", 270);
        $s .= $cap->("EDB_TRANS_COND${n}_GLOBAL", 557, $row->($r + 1), 'Source')
            . $combo->("COM_TRANS_COND${n}_GLOBAL", 636, $row->($r + 1), 'Constant', 'Global');
        $s .= $cap->("EDB_TRANS_COND${n}_SORT", 557, $row->($r + 2), 'Kind')
            . $combo->("COM_TRANS_COND${n}_SORT", 636, $row->($r + 2), 'int', 'float', 'text', 'bool', 'none');
        $s .= $cap->("EDB_CAPTION_TRANS_COND${n}_VAL", 557, $row->($r + 3), 'Value')
            . editbox("EDB_TRANS_COND${n}_VAL", 636, $row->($r + 3), 190) . $combo->("COM_TRANS_COND${n}_GLOBALVAL", 636, $row->($r + 3));
    }
    $s .= $cap->('EDB_CAPTION_TRANS_COND_EVENT', 557, $row->(9), 'Event', 270);
    $s .= $cap->('EDB_TRANS_COND_EVENT_SORT', 557, $row->(10), 'Kind')
        . $combo->('COM_TRANS_COND_EVENT_SORT', 636, $row->(10), 'SetInt', 'SetBool', 'RandomInt');
    $s .= $cap->('EDB_CAPTION_TRANS_COND_EVENT_VARIABLE', 557, $row->(11), 'Variable')
        . $combo->('COM_TRANS_COND_EVENT_VARIABLE', 636, $row->(11));
    $s .= $cap->('EDB_CAPTION_TRANS_COND_EVENT_VAL', 557, $row->(12), 'Value') . editbox('EDB_TRANS_COND_EVENT_VAL', 636, $row->(12), 190);
    $s .= $cap->('EDB_CAPTION_TRANS_COND_EVENT_VAL2', 557, $row->(13), 'High') . editbox('EDB_TRANS_COND_EVENT_VAL2', 636, $row->(13), 190);
    return $s;
}

# The localisation kit: its four conversions, and the controls its show hides.
sub lockit {
    my $s = '';
    my @buttons = (['BTN_PARSELOC', 'EDITOR_LOCKIT_PARSE'], ['BTN_ALL_TO_TABLE', 'EDITOR_LOCKIT_ALL_TO_TABLE'],
                   ['BTN_ALL_TO_EXC', 'EDITOR_LOCKIT_ALL_TO_EXC'], ['BTN_SAVE_TXT', 'EDITOR_LOCKIT_SAVE_TXT']);
    my $y = 30;
    for my $b (@buttons) {
        $s .= button($b->[0], 8, $y, 180, 24, "TextKN:\t$b->[1]");
        $y += 28;
    }
    $s .= checkbox('CHB_ALL_TEXT_BASE', 8, 144);
    $s .= PanelFiles::combo('COM_TEXT_BASE', 40, 148, 148, rows => 2);
    $s .= button('BTN_SAVE_FOR_GAME', 8, 172, 86, 20, "Text:\t-");
    $s .= button('BTN_COMPARE_TEXTBASE', 102, 172, 86, 20, "Text:\t-");
    $s .= label('LAB_GAME_FONT', 8, 176, 180, 16, "Text:\t-");
    return $s;
}

# The project packer's form; its show lays the controls out, so the file stacks them.
sub project_packer {
    my $s = '';
    my $y = 30;
    for my $i (1 .. 3) {
        $s .= label("LAB_CAPTION$i", 8, $y, 200, 16, "TextKN:\tEDITOR_PACKER_CAPTION$i");
        $y += 4;
    }
    my @sizes = ('Full', 'Half', 'Qrtr');
    $s .= radio("RBT_TEXTURE_SIZE$_", 60 + 4 * $_, 30, $sizes[$_ - 1], 1) for 1 .. 3;
    my @platforms = ('Win64', 'Win32', 'Mac', 'Linux');
    $s .= radio("RBT_PLATFORM$_", 60 + 4 * $_, 60, $platforms[$_ - 1], 2) for 1 .. 4;
    $s .= editbox('EDB_PATH', 8, 90, 210);
    $s .= button('BTN_PATH', 8, 90, 24, 20, "Text:\t...");
    $s .= button('BTN_PACK', 8, 40, 120, 28, "TextKN:\tEDITOR_PACK");
    return $s;
}

# The shadow cascade panel: the volume and range boxes, the cascade list and the selected
# cascade's partition and bias, each box with its slide button.
sub shadow_cascades {
    my $s = '';
    my @rows = (['AABBSIZE', 'Volume', 34], ['RENDERRANGE', 'Range', 58], ['PARTITION', 'Partition', 148],
                ['BIAS', 'Bias', 172]);
    for my $r (@rows) {
        my ($key, $caption, $y) = @$r;
        $s .= label("EDB_CAPTION_$key", 3, $y, 76, 18, "Text:\t$caption") . editbox("EDB_$key", 82, $y, 168)
            . button("BTN_$key", 256, $y, 18, 20, "Text:\t>");
    }
    return $s . listbox('LSB_CASCADELIST', 8, 82, 262, 60);
}

# The game properties panel: the game, engine and shadow sections, captions at x 3, boxes at
# x 82, buttons at x 256 and check boxes at x 260, a row every 18 units.
sub game_properties {
    my $s = '';
    my $row = sub {
        my ($y, $key, $caption, $kind, $button) = @_;
        $s .= label("EDB_CAPTION_$key", 3, $y, 76, 18, "Text:\t$caption");
        if ($kind eq 'box') {
            $s .= editbox("EDB_$key", 82, $y, 170);
            $s .= button("BTN_$key", 256, $y, 18, 18, "Text:\t>") if $button;
        } elsif ($kind eq 'check') {
            $s .= label("EDB_$key", 82, $y, 170, 18, "Text:\t-") . checkbox("CHB_$key", 260, $y);
        }
    };
    $row->(24, 'GAME', 'Game', 'caption');
    $row->(42, 'NAME', 'Name', 'box');
    $row->(60, 'VERSION', 'Version', 'box');
    $row->(78, 'STARTLEVEL', 'Start level', 'box', 1);
    $row->(96, 'CONFIG', 'Config', 'box', 1);
    $row->(114, 'INPUT', 'Input', 'box', 1);
    $row->(132, 'USEPACK', 'Use pack', 'check');
    $row->(150, 'USEMODS', 'Use mods', 'check');
    $row->(168, 'ROOTFOLDER', 'Root folder', 'box', 1);
    $row->(186, 'ENGINE', 'Engine', 'caption');
    $row->(204, 'ENGINEPROFILE', 'Profile', 'box', 1);
    $row->(222, 'NEAR', 'Near', 'box');
    $row->(240, 'FAR', 'Far', 'box');
    $row->(258, 'FOW', 'Field of view', 'box');
    $row->(276, 'GAMA_CORECTION', 'Gamma', 'box', 1);
    $row->(294, 'HBAO', 'Ambient occl.', 'caption');
    $row->(312, 'HBAOENABLED', 'Enabled', 'check');
    $row->(330, 'SHADOWS', 'Shadows', 'caption');
    $row->(384, 'AABBSIZE', 'Volume', 'box', 1);
    $row->(402, 'RENDERRANGE', 'Range', 'box', 1);
    $s .= label('EDB_CAPTION_CASCADE', 3, 420, 76, 18, "Text:\tCascades") . listbox('LSB_CASCADELIST', 82, 420, 170, 40);
    $row->(478, 'PARTITION', 'Partition', 'box', 1);
    $row->(496, 'BIAS', 'Bias', 'box', 1);
    return $s;
}

# The force-feedback editor: the effect list, the name and the five curve buttons.
sub force_feedback {
    my $s = listbox('LSB_FORCEFEEDBACKLIST', 3, 24, 344, 120) . editbox('EDB_NAME_CAPTION', 3, 144, 92)
          . editbox('EDB_NAME', 98, 144, 248);
    my @buttons = (['ADDGRAPH', '+'], ['REMOVEGRAPH', '-'], ['OPENGRAPH', 'E'], ['TESTGRAPH', 'T'], ['SAVEGRAPH', 'S']);
    for my $i (0 .. $#buttons) {
        $s .= button("BTN_$buttons[$i][0]", 3 + 32 * $i, 162, 30, 30, "Text:\t$buttons[$i][1]");
    }
    return $s;
}

# The font generator: its two buttons, the language and range check boxes with their names and
# the game font it would replace.
sub font_generator {
    my $s = button('BTN_GENERATE_ALL', 8, 30, 184, 26, "Text:\tGenerate all") . button('BTN_GENERATE', 208, 30, 184, 26, "Text:\tGenerate");
    my @languages = (['ENGLISH', 'English'], ['GERMAN', 'German'], ['SPANISH', 'Spanish'], ['FRENCH', 'French'],
                     ['CHINESE', 'Chinese'], ['JAPANESE', 'Japanese'], ['RUSSIAN', 'Russian'], ['PORTUGESE', 'Portuguese'],
                     ['TURKISH', 'Turkish']);
    my @ranges = (['BASIC_LATIN', 'Basic Latin'], ['LATIN_1', 'Latin-1'], ['LATIN_EXTENDED', 'Latin Extended'],
                  ['HIRAGANA', 'Hiragana'], ['KATAKANA', 'Katakana'], ['JAPANESE_PUNCT', 'Japanese punctuation'],
                  ['RUSSIAN_CYRILLIC', 'Cyrillic']);
    for my $i (0 .. $#languages) {
        my $y = 64 + 22 * $i;
        $s .= checkbox("CHB_LANG_$languages[$i][0]", 8, $y) . label("LAB_LANG_$languages[$i][0]", 36, $y + 3, 150, 18, "Text:\t$languages[$i][1]");
    }
    for my $i (0 .. $#ranges) {
        my $y = 64 + 22 * $i;
        $s .= checkbox("CHB_FONT_$ranges[$i][0]", 208, $y) . label("LAB_FONT_$ranges[$i][0]", 236, $y + 3, 160, 18, "Text:\t$ranges[$i][1]");
    }
    return $s . PanelFiles::combo('COM_GAME_FONTS', 208, 226, 184, rows => 3);
}

# The graph holder (panel 48): its template line (every plot line copies its sprite), the
# label boxes, the view parameter boxes with their slide buttons, the component lists, the
# point boxes and the point list; the code lays them out.
sub graph_holder {
    my $s = "SpriteLine:\t{\n\tKeyName:\tSPL_GRAPH_TEMPLATE\n\tSprite:\t{\n\t\tTexture:\t$white\n"
          . "\t\tSourceRect:\t0\t2\t0\t2\n\t\tTrans:\t0\t0\n\t\tTrans2:\t0\t0\n\t\tColor:\t0\t0\t0\n\t}\n}\n";
    $s .= editbox('EDB_TITLE', 3, 24, 794);
    $s .= editbox("EDB_VALUE$_", 3, 0, 97) for 1 .. 5;
    $s .= editbox("EDB_TIME$_", 100, 204, 99) for 1 .. 7;
    for my $row (['DELTATIME', 'Start time'], ['TIMESPREAD', 'Time step'], ['VALUESPREAD', 'Value step'],
                 ['DELTASPREAD', 'Start value']) {
        $s .= editbox("EDB_$row->[0]", 3, 0, 97) . editbox("EDB_$row->[0]VALUE", 100, 0, 100)
            . button("BTN_$row->[0]", 200, 0, 18, 18);
    }
    $s .= editbox($_, 3, 0, 97) for qw(EDB_MAXTIMECAPTION EDB_MAXTIMEMAXIMUMCAPTION EDB_MAXVALUECAPTION);
    $s .= editbox($_, 100, 0, 100) for qw(EDB_MAXTIME EDB_MAXVALUEMAXIMUM EDB_MAXVALUEMINIMUM);
    $s .= button($_, 200, 0, 18, 18) for qw(BTN_MAXTIME BTN_MAXVALUEMAXIMUM BTN_MAXVALUEMINIMUM);
    $s .= editbox('EDB_GRAPHELEMENT', 219, 222, 121) . listbox('LSB_GRAPHELEMENT', 219, 240, 106, 111)
        . editbox('EDB_GRAPHELEMENTACTIVE', 340, 222, 121) . listbox('LSB_GRAPHELEMENTACTIVE', 340, 240, 106, 111)
        . editbox('EDB_GRAPHVALUETITLE', 461, 222, 199) . editbox('EDB_GRAPHTIMETITLE', 661, 222, 99)
        . editbox('EDB_GRAPHVALUE', 461, 240, 180) . button('BTN_GRAPHVALUE', 642, 240, 18, 18)
        . editbox('EDB_GRAPHTIME', 661, 240, 80) . button('BTN_GRAPHTIME', 741, 240, 18, 18)
        . button('BTN_GRAPHADD', 760, 240, 36, 18, "Text:\tAdd") . listbox('LSB_GRAPHHOLDER', 461, 258, 320, 92);
    return $s;
}

# The assembly panel's light part block: the part kind's label, lifetime and type, the three
# curve buttons and the light file buttons (the code shows them for a light row).
sub assembly_light_controls {
    return editbox('EDB_PARTSORT', 8, 424, 160)
         . button('BTN_POSITION_RESET', 256, 424, 18, 18, "Text:\t<") . button('BTN_ROTATION_RESET', 256, 442, 18, 18, "Text:\t<")
         . editbox('EDB_CAPTION_LIFETIME', 8, 446, 90) . editbox('EDB_LIFETIME', 100, 446, 90)
         . PanelFiles::combo('COM_LIGHTTRANSTYPE', 196, 446, 96, rows => 3,
                             members => ['PermanentLooping', 'PermanentNotLooping', 'DiesAfterTimeout'])
         . editbox('EDB_RADIUSGRAPH', 8, 468, 90) . button('BTN_RADIUSGRAPH', 100, 468, 60, 20, "Text:\tRadius")
         . editbox('EDB_COLORGRAPH', 8, 490, 90) . button('BTN_COLORGRAPH', 100, 490, 60, 20, "Text:\tColour")
         . editbox('EDB_POSITIONGRAPH', 8, 512, 90) . button('BTN_POSITIONGRAPH', 100, 512, 60, 20, "Text:\tPosition")
         . button('BTN_SAVELIGHT', 8, 534, 110, 20, "Text:\tSave light") . button('BTN_LOADLIGHT', 128, 534, 110, 20, "Text:\tLoad light");
}

# The assembly panel's add and delete buttons beside the part list, the hit model, the mesh
# part's model, material and animation file buttons and its animation file list.
sub assembly_part_buttons {
    return button('BTN_ADD_ASB_ELEMENT', 257, 22, 16, 16, "Text:\t+") . button('BTN_DELETE_ASB_ELEMENT', 273, 22, 16, 16, "Text:\t-")
         . editbox('EDB_MODELHITT', 82, 560, 170) . button('BTN_MODELHITT', 256, 560, 18, 18, "Text:\t...")
         . button('BTN_MODELFILE', 256, 584, 18, 18, "Text:\t...") . button('BTN_MATERIALFILE', 256, 602, 18, 18, "Text:\t...")
         . button('BTN_ANIMFILE', 256, 620, 18, 18, "Text:\t...") . text_listbox('LSB_ANIMFILE', 3, 608, 272, 40);
}

# The child-assembly panel (27): the current assembly and its parent (a click walks up), the
# child list (a click walks down), the add and remove buttons and the five child transform
# boxes; the code lays them out.
sub assembly_hierarchy {
    my $s = '';
    for my $row (['EDB_CAPTION_CURRENT', 'Current', 'EDB_CURRENT'], ['EDB_CAPTION_PARENT', 'Parent', 'EDB_PARENT'],
                 ['EDB_CAPTION_CHILDREN', 'Children'], ['EDB_CAPTION_POSITION', 'Position', 'EDB_POSITION'],
                 ['EDB_CAPTION_ROTATION', 'Rotation', 'EDB_ROTATION'],
                 ['EDB_CAPTION_PAR_ROTATION', 'Parent_rot.', 'EDB_PAR_ROTATION'],
                 ['EDB_CAPTION_ANGULAR_VEL', 'Ang._vel.', 'EDB_ANGULAR_VEL'],
                 ['EDB_CAPTION_PAR_ANGULAR_VEL', 'Par._ang._vel.', 'EDB_PAR_ANGULAR_VEL']) {
        $s .= editbox($row->[0], 3, 24, 78, $row->[1]);
        $s .= editbox($row->[2], 82, 24, 166) if $row->[2];
    }
    return $s . text_listbox('LSB_CHILD_ASSEMBLY', 3, 78, 272, 100)
         . button('BTN_ADD_ASSEMBLY', 251, 60, 18, 18, "Text:\t+") . button('BTN_DELETE_ASSEMBLY', 251, 24, 18, 18, "Text:\t-");
}

# The part list of the assembly panel: a row's name, its eye (shown or hidden) and its kind's
# icon, both cut from the editor's icon sheet; the code gives each row its name and two
# rectangles. In the editor every sprite of a row layout takes a cell of the row, so the
# layout holds these three only (no background sprite).
sub assembly_part_list {
    my ($x, $y, $w, $h) = @_;
    my $rows = int($h / 20);
    my $pic = sub {
        my ($u0, $tx) = @_;
        return "\t\tSprite:\t{\n\t\t\tTexture:\t$icons\n\t\t\tSourceRect:\t$u0\t" . ($u0 + 16) . "\t67\t83\n"
             . "\t\t\tTrans:\t$tx\t2\n\t\t\tScale:\t1\t1\n\t\t\tColor:\t1\t1\t1\n\t\t}\n";
    };
    return "ListBox:\t{\n\tKeyName:\tLSB_ASSEMBLYPARTS\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n\tListCellNo:\t$rows\n"
         . "\tListCellOffset:\t20\n\tScrollBarShowOnlyIfNeeded:\t1\n\tScrollBar:\t{\n\t\tPosition:\t" . ($w - 16)
         . "\t0\n\t\tSize:\t16\t$h\n\t\tSliderWidth:\t16\n" . scrollbuttons("\t\t") . "\t}\n"
         . "\tListCell:\t{\n\t\tSize:\t$w\t20\n\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t38\t3\n"
         . "\t\t\tWidth:\t" . ($w - 58) . "\n\t\t}\n" . $pic->(353, 0) . $pic->(369, 18) . "\t}\n}\n";
}

# The assembly panel's property controls besides the lists, the light block and the file
# buttons: the captions (one word each), the assembly-wide values and the part values; the
# code lays them out for the selected part's kind.
sub assembly_property_controls {
    my $s = '';
    for my $c (['EDB_CAPTION_COLISION', 'Collision'], ['EDB_CAPTION_MEHANICSORT', 'Mobility'],
               ['EDB_CAPTION_COLLRADIUS', 'Radius'], ['EDB_CAPTION_AABB', 'AABB'], ['EDB_AABBUSE', 'Use_AABB'],
               ['EDB_CAPTION_COLMESH', 'Coll._meshes'], ['EDB_CAPTION_HITT', 'Hit'], ['EDB_CAPTION_MODELHITT', 'Hit_model'],
               ['EDB_CAPTION_ELEMENTS', 'Elements'], ['EDB_CAPTION_MASS', 'Mass'], ['EDB_CAPTION_VISDIST', 'Vis._dist.'],
               ['EDB_HITTABLE1', 'Hittable'], ['EDB_HITTABLE2', '-'], ['EDB_CAPTION_SPHEREHITTDIST', 'Sphere_hit'],
               ['EDB_CAPTION_MODELHITTDIST', 'Model_hit'], ['EDB_OBJSORT', 'Sort'], ['EDB_CAPTION_ANIMFILE', 'Animations'],
               ['EDB_CAPTION_POSITION', 'Position'], ['EDB_CAPTION_POSITION2', 'Position_2'],
               ['EDB_CAPTION_ROTATION', 'Rotation'], ['EDB_CAPTION_SCALE', 'Scale'],
               ['EDB_CAPTION_ANGULARSPEED', 'Ang._speed'], ['EDB_CAPTION_LOD', 'LODs'],
               ['EDB_CAPTION_LODSTREAMDISTANCE', 'Stream_dist.'], ['EDB_CAPTION_LODDISTANCE', 'LOD_dist.'],
               ['EDB_CAPTION_PARTMATRIX', 'Part_matrix'], ['EDB_PARTMATRIX', 'Follows']) {
        $s .= editbox($c->[0], 3, 24, 78, $c->[1]);
    }
    $s .= editbox($_, 82, 24, 86) for qw(EDB_COLLRADIUS EDB_AABBPOS EDB_AABBSIZE EDB_MASS EDB_VISDIST EDB_SPHEREHITTDIST
                                          EDB_MODELHITTDIST EDB_LODDISTANCE EDB_LODSTREAMDISTANCE);
    $s .= editbox($_, 82, 24, 170) for qw(EDB_SCALE EDB_ANGULARSPEED);
    $s .= editbox($_, 3, 24, 249) for qw(EDB_MATERIALFILE EDB_MODELFILE EDB_ANIMFILE);
    $s .= checkbox($_, 260, 24) for qw(CHB_AABBUSE CHB_HITTABLE CHB_PARTMATRIX);
    $s .= PanelFiles::combo('COM_MEHANICSORT', 82, 24, 170, rows => 3, members => ['Fixed', 'Mobile', 'Physics']);
    $s .= PanelFiles::combo('COM_OBJSORT', 82, 24, 170, rows => 3);
    return $s . button('BTN_COLMESH', 256, 24, 18, 18, "Text:\t+");
}

my %EXTRA = (
    0  => sub { holder('SPR_PATH_MARKER', -32, -32, 32, 32, "1\t1\t1") },
    3  => \&toolbar,
    4  => \&status_bar,
    6  => sub { listbox('LSB_FORCELIST', 8, 40, 280, 120) },
    7  => sub { assembly_part_list(3, 40, 272, 100) . text_listbox('LSB_MODELLOD', 3, 170, 272, 60)
                . text_listbox('LSB_COLLISION', 3, 280, 272, 40)
                . join('', map { editbox($_->[0], 82, 400 + 18 * $_->[1], 170) }
                               (['EDB_POSITION', 0], ['EDB_POSITION2', 1], ['EDB_ROTATION', 2]))
                . assembly_light_controls() . assembly_part_buttons() . assembly_property_controls() },
    20 => sub { listbox('LSB_COLLISIONMESH', 8, 34, 262, 120) . button('BTN_ADD', 8, 162, 80, 24, "Text:\tAdd")
                . button('BTN_REM', 96, 162, 80, 24, "Text:\tRemove") },
    24 => sub { button('BTN_RESCALE', 8, 40, 120, 26, "Text:\tRescale") . button('BTN_CANCEL', 140, 40, 120, 26, "Text:\tCancel") },
    19 => \&shadow_cascades,
    21 => \&font_generator,
    29 => \&game_properties,
    23 => sub { editbox('EDB_CONSOLE', 8, 34, 300) . button('BTN_OK', 316, 32, 36, 24, "TextKN:\tEDITOR_OK")
                . button('BTN_CANCEL', 356, 32, 36, 24, "Text:\tx") },
    25 => \&tools_panel,
    27 => \&assembly_hierarchy,
    28 => \&animation_editor,
    44 => sub { checkbox('CHB_PILOT', 8, 34) },
    47 => \&force_feedback,
    48 => \&graph_holder,
    49 => sub { join('', map { editbox($_, 3, 0, 120) } qw(EDB_BLENDSHAPECURVE EDB_CURVENAMECAPTION EDB_CURVENAME
                    EDB_TITLESHAPES EDB_TITLEANIMCURVES EDB_NAMECAPTION EDB_NAME EDB_WEIGHTCAPTION EDB_WEIGHT
                    EDB_EDITCURVES EDB_CLEANCURVES))
                . listbox('LSB_BLENDSHAPESCURVE', 3, 42, 240, 80) . listbox('LSB_SHAPES', 3, 140, 240, 80)
                . join('', map { button($_, 0, 0, 18, 18) } qw(BTN_WEIGHT BTN_EDITCURVES BTN_CLEANCURVES)) },
    50 => sub { editbox('EDB_CROP_LEFT', 8, 34, 100) . button('BTN_CROP_LEFT', 112, 34, 70, 20, "Text:\tCrop left")
                . button('BTN_CROP_RIGHT', 186, 34, 70, 20, "Text:\tCrop right")
                . button('BTN_NORMALIZE', 8, 60, 80, 20, "Text:\tNormalise")
                . button('BTN_REVERT', 92, 60, 80, 20, "Text:\tRevert") . button('BTN_PLAY', 176, 60, 60, 20, "Text:\tPlay") },
    51 => \&animation_system,
    22 => \&lockit,
    57 => \&project_packer,
    59 => \&colour_picker,
    60 => sub { label('LAB_CAPTION', 8, 30, 238, 20, "Text:\t-") . label('LAB_TEXT', 8, 56, 238, 40, "Text:\t-")
                . button('BTN_OK', 40, 104, 80, 26, "TextKN:\tEDITOR_OK")
                . button('BTN_CANCEL', 134, 104, 80, 26, "TextKN:\tEDITOR_CANCEL") },
    61 => sub { button('BTN_DELETE', 0, 0, 120, 40, "TextKN:\tEDITOR_DELETE") },
    62 => sub { join('', map { button("BTN_ENTRY_$_", 0, 25 * $_, 160, 24, "Text:\t-") } 0 .. 5) },
    63 => sub { frame3x3('SP3_BACKGROUND', 0, 0, 200, 26, "0.1\t0.1\t0.1") . holder('SPR_IMG', 4, 4, 128, 128, "1\t1\t1")
                . label('LAB_TEXT', 6, 4, 188, 19, "Text:\t-") },
    64 => sub { label('LAB_HELP_TEXT', 10, 34, 400, 200, "TextKN:\tEDITOR_HELP_TEXT")
                . checkbox('CHB_DISPLAY_ON_START', 10, 260)
                . button('BTN_TUTORIAL_LINK', 300, 258, 110, 28, "TextKN:\tEDITOR_TUTORIAL_LINK") },
    66 => sub { slider('SLD_PARAMSLIDER', 10, 34, 202, 0, 100, 0, 0) },
);

# The level object and material panels' controls.
my %SCENE_PANELS = EditorScenePanels::extras();
@EXTRA{ keys %SCENE_PANELS } = values %SCENE_PANELS;
# The effect panels' controls.
my %EFFECT_PANELS = EditorEffectPanels::extras();
@EXTRA{ keys %EFFECT_PANELS } = values %EFFECT_PANELS;
# The cutscene panels' controls.
my %CUTSCENE_PANELS = EditorCutscenePanels::extras();
@EXTRA{ keys %CUTSCENE_PANELS } = values %CUTSCENE_PANELS;
# The view options, sun properties and colour levels panels' controls.
my %LOOK_PANELS = EditorLookPanels::extras();
@EXTRA{ keys %LOOK_PANELS } = values %LOOK_PANELS;

my %PLAIN = map { $_ => 1 } (0, 1, 3, 4, 61, 62, 63);   # no window frame: overlays, bars and menus

sub write_file {
    my ($path, $text) = @_;
    open(my $fh, '>', $path) or die "$path: $!";
    print $fh $text;
    close($fh);
}

mkdir 'MorvaData/Panels/Editor';
my $list = '';
for my $p (@PANELS) {
    my ($id, $key, $en, $de, $w, $h, $x, $y) = @$p;
    my $name = sprintf('EDITOR_%02d_%s.pan', $id, $key);
    my $text = "/* Editor panel $id ($en), written by tools/make-editor-panels.pl */\nKeyName:\tPNL_EDITOR_$key\n";
    if ($id == 3) {
        $text .= "Position:\t0\t0\n";
    } elsif ($id == 4) {
        $text .= "Align:\taBottomLeft\nAlignOffset:\t0\t0\n";
    } else {
        $text .= "Position:\t$x\t$y\n";
    }
    $text .= "Size:\t$w\t$h\n";
    # A framed panel is a tool window: the GUI's update drags it by the strip along its
    # title bar (21 units high from 4 down, from 21 in to 20 before the right edge).
    $text .= "WindowDragStyle:\t1\nDragRegion:\t21\t4\t" . ($w - 20) . "\t25\n" unless $PLAIN{$id};
    $text .= window_frame($id, $w, $h) unless $PLAIN{$id};
    $text .= $EXTRA{$id}->() if $EXTRA{$id};
    write_file("MorvaData/Panels/Editor/$name", $text);
    $list .= "MorvaData\\Panels\\Editor\\$name\n";
}
write_file('MorvaData/Panels/Panels.pan', $list);

#!/usr/bin/perl
# Writes the in-game map editor's gameplay-object panels: Data/Panels/GAME_Panel61.pan (the sound
# emitter: sort, sound, key name, position, the child sort's sphere list and its switch),
# GAME_Panel65.pan (the path: key name, position, sort, render sort, colour, the point list,
# the selected point's position and speed, the faction and the four point modes) and
# GAME_Panel66.pan (the trigger: sort, key name, position and its two radii, with the sound
# emitter's control names, the sound and sphere rows kept hidden). The code places the rows
# and sizes the frames; captions are edit boxes used as labels, their texts the
# EDITOR_OBJECT_* keys. Run from the repository root: perl tools/make-editor-gameplay-panels.pl
use strict;
use warnings;
use File::Basename qw(dirname);
use lib dirname(__FILE__);
use PanelFiles qw(sprite frame);

my $white = 'MorvaData\\Textures\\White.dds';
my $text  = "\t\tColor:\t1\t0.95\t0.85\t1\n";

sub button {
    my ($key, $x, $y, $bw, $bh, $caption) = @_;
    my $s = "Button:\t{\n\tKeyName:\t$key\n\tSound:\t{\n\t\tClick:\tmain_menu_smallclick\n\t}\n"
          . "\tPosition:\t$x\t$y\n\tSize:\t$bw\t$bh\n" . sprite($bw, $bh, "0.30\t0.26\t0.20") . sprite($bw, $bh, "0.55\t0.40\t0.18");
    $s .= "\tText:\t{\n\t\t$caption\n\t\tTrans:\t0\t2\n\t\tWidth:\t$bw\n\t\tAlign:\ttaCenter\n\t\tFont:\t0\n$text\t}\n" if $caption;
    return $s . "}\n";
}

sub radio {
    my ($key, $x, $y, $rw, $caption) = @_;
    return "RadioButton:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tGroopIndex:\t1\n\tPosition:\t$x\t$y\n"
         . "\tSize:\t$rw\t24\n\tButton:\t{\n\t\tPosition:\t0\t0\n\t\tSize:\t$rw\t24\n"
         . "\t\tSound:\t{\n\t\t\tClick:\tmain_menu_smallclick\n\t\t}\n\t}\n"
         . sprite($rw, 24, "0.22\t0.2\t0.18") . sprite($rw, 24, "0.66\t0.48\t0.22")
         . "\tText:\t{\n\t\t$caption\n\t\tTrans:\t0\t5\n\t\tWidth:\t$rw\n\t\tAlign:\ttaCenter\n\t\tFont:\t0\n$text\t}\n}\n";
}

sub checkbox {
    my ($key, $x, $y) = @_;
    return "CheckBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t16\t16\n\tButton:\t{\n"
         . "\t\tPosition:\t0\t0\n\t\tSize:\t16\t16\n" . sprite(16, 16, "0.30\t0.26\t0.20", "\t\t")
         . sprite(16, 16, "0.55\t0.40\t0.18", "\t\t") . "\t}\n" . sprite(10, 10, "1\t0.95\t0.85", "\t", "3\t3") . "}\n";
}

sub edit {
    my ($key, $x, $y, $ew, $caption) = @_;
    my $s = "EditBox:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tPosition:\t$x\t$y\n\tSize:\t$ew\t16\n\tTextSort:\t0\n"
          . sprite(2, 16, "0.30\t0.26\t0.20") . sprite($ew - 4, 16, "0.16\t0.14\t0.12") . sprite(2, 16, "0.30\t0.26\t0.20")
          . "\tText:\t{\n";
    $s .= "\t\t$caption\n" if $caption;
    return $s . "\t\tTrans:\t3\t0\n\t\tWidth:\t" . ($ew - 6) . "\n\t\tFont:\t0\n$text\t}\n"
         . sprite(2, 14, "0.95\t0.82\t0.55", "\t", "3\t1") . "}\n";
}

sub caption { my ($key, $x, $y, $w, $kn) = @_; return edit($key, $x, $y, $w, "TextKN:\t$kn"); }

# A text cell of a list row: the normal, rollover or selected look.
sub text_cell {
    my ($lw, $rh, $color, $sort) = @_;
    my $c = "\tListCell:\t{\n";
    $c .= "\t\tSort:\t$sort\n" if $sort;
    $c .= "\t\tSize:\t$lw\t$rh\n\t\tStaticSprite:\t{\n\t\t\tTexture:\t$white\n\t\t\tSourceRect:\t0\t$lw\t0\t" . ($rh - 1)
        . "\n\t\t\tScale:\t1\t1\n\t\t\tColor:\t$color\n\t\t}\n";
    $c .= "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t3\t0\n\t\t\tWidth:\t" . ($lw - 6) . "\n\t\t\tFont:\t0\n"
        . "\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n";
    return $c . "\t}\n";
}

sub indent { my ($s) = @_; $s =~ s/^/\t/mg; return $s; }

# A combo box; @members are the rows the file gives it (none: the code fills it).
sub combo {
    my ($key, $x, $y, $cw, @members) = @_;
    my $lw = $cw - 16;
    my $list = @members ? "\t\tList:\t{\n\t\t\tSort:\t0\n\t\t\tMember:\t{\n"
                          . join('', map { "\t\t\t\t$_\n" } @members) . "\t\t\t}\n\t\t}\n" : '';
    return "ComboBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$cw\t112\n"
         . "\tButton:\t{\n\t\tPosition:\t$lw\t0\n\t\tSize:\t16\t16\n" . indent(sprite(16, 16, "0.30\t0.26\t0.20"))
         . indent(sprite(16, 16, "0.55\t0.40\t0.18")) . "\t}\n"
         . "\tEditBox:\t{\n\t\tType:\t1\n\t\tPosition:\t0\t0\n\t\tSize:\t$lw\t16\n" . indent(sprite(2, 16, "0.30\t0.26\t0.20"))
         . indent(sprite($lw - 4, 16, "0.16\t0.14\t0.12")) . indent(sprite(2, 16, "0.30\t0.26\t0.20"))
         . "\t\tText:\t{\n\t\t\tTrans:\t3\t0\n\t\t\tWidth:\t" . ($lw - 6) . "\n\t\t\tFont:\t0\n"
         . "\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n" . indent(sprite(2, 14, "0.95\t0.82\t0.55", "\t", "3\t1")) . "\t}\n"
         . "\tListBox:\t{\n\t\tPosition:\t0\t16\n\t\tListCellNo:\t6\n\t\tListCellOffset:\t16\n"
         . indent(text_cell($lw, 16, "0.12\t0.1\t0.08")) . indent(text_cell($lw, 16, "0.3\t0.24\t0.16", 'ROLLOVER'))
         . $list . "\t}\n}\n";
}

# A list of text rows, 16 pixels each.
sub text_list {
    my ($key, $x, $y, $lw, $rows) = @_;
    return "ListBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$lw\t" . (16 * $rows) . "\n\tListCellNo:\t$rows\n"
         . "\tListCellOffset:\t16\n" . text_cell($lw, 16, "0.16\t0.14\t0.12") . text_cell($lw, 16, "0.24\t0.20\t0.15", 'ROLLOVER')
         . text_cell($lw, 16, "0.45\t0.33\t0.16", 'SELECT') . "}\n";
}

# The window, its caption, strip and the minimise and close buttons.
sub window {
    my ($id, $w, $h, $x, $y, $kn, $what) = @_;
    return "/* Panel $id: $what, written by tools/make-editor-gameplay-panels.pl. The code places the\n"
         . "   rows and sizes the frame; the captions are edit boxes used as labels. */\n"
         . "KeyName:\tPNL_GAME$id\nSize:\t$w\t$h\nPosition:\t$x\t$y\nWindowDragStyle:\t1\nDragRegion:\t21\t4\t" . ($w - 41) . "\t21\n"
         . "Window:\t{\n\tBorderStyle:\t4\n\tDragable:\t1\n\tSize:\t$w\t$h\n\tColorA:\t0.55\t0.40\t0.18\n"
         . "\tColorB:\t0.10\t0.09\t0.08\n\tColorC:\t0.14\t0.12\t0.10\n\tColorD:\t0.30\t0.24\t0.16\n}\n"
         . "Label:\t{\n\tKeyName:\tLAB_WINCAPTION\n\tPosition:\t8\t3\n\tSize:\t200\t16\n\tText:\t{\n"
         . "\t\tTextKN:\t$kn\n\t\tWidth:\t200\n\t\tFont:\t0\n$text\t}\n}\n"
         . "Sprite3x1Holder:\t{\n\tKeyName:\tS31_WINSTATUSBAR\n\tPosition:\t80\t9\n\tSize:\t" . ($w - 122) . "\t4\n"
         . sprite(2, 4, "0.55\t0.40\t0.18") . sprite($w - 126, 4, "0.55\t0.40\t0.18") . sprite(2, 4, "0.55\t0.40\t0.18") . "}\n"
         . button('BTN_WINMINIMIZE', $w - 38, 5, 14, 14, "Text:\t_") . button('BTN_WINEXIT', $w - 20, 5, 14, 14, "Text:\tx");
}

sub write_panel {
    my ($id, $p) = @_;
    open(my $fh, '>', "Data/Panels/GAME_Panel$id.pan") or die "GAME_Panel$id.pan: $!";
    print $fh $p;
    close($fh);
}

# The rows both the sound emitter and the trigger panel carry (the code places them).
sub emitter_rows {
    my ($sorts, @extra) = @_;
    my $p = caption('EDB_CAPTION_BASEPARAM', 3, 23, 272, 'EDITOR_OBJECT_BASEPARAM')
          . caption('EDB_CAPTION_SORT', 3, 41, 76, 'EDITOR_OBJECT_SORT') . edit('EDB_SORT', 82, 41, 192, $sorts)
          . caption('EDB_CAPTION_EMITTERSORT', 3, 59, 76, 'EDITOR_OBJECT_EMITTERSORT')
          . caption('EDB_CAPTION_SOUND', 3, 77, 76, 'EDITOR_OBJECT_SOUND')
          . caption('EDB_CAPTION_KEYNAME', 3, 95, 76, 'EDITOR_OBJECT_KEYNAME') . edit('EDB_KEYNAME', 82, 95, 192)
          . caption('EDB_CAPTION_TRANSFORM', 3, 113, 272, 'EDITOR_OBJECT_TRANSFORM')
          . caption('EDB_CAPTION_POSITION', 3, 131, 76, 'EDITOR_OBJECT_POSITION') . edit('EDB_POSITION', 82, 131, 192)
          . caption('EDB_CAPTION_ROTATION', 3, 149, 76, 'EDITOR_OBJECT_ROTATION') . edit('EDB_ROTATION', 82, 149, 192)
          . join('', @extra)
          . caption('EDB_CAPTION_ADDITIONAL', 3, 149, 272, 'EDITOR_OBJECT_ADDITIONAL')
          . caption('EDB_CAPTION_SPHERE_LIST', 3, 167, 216, 'EDITOR_OBJECT_SPHERES') . checkbox('CHB_ADD_SPHERE', 221, 168)
          . button('BTN_ADD_SPHERE', 245, 170, 12, 12, "Text:\t+") . button('BTN_DELETE_SPHERE', 259, 170, 12, 12, "Text:\t-")
          . text_list('LSB_SPHERE_LIST', 3, 185, 272, 6);
    # The combo boxes last, so that their open lists lie over the rows below them.
    return $p . combo('COM_SOUND', 82, 77, 192) . combo('COM_EMITTERSORT', 82, 59, 192);
}

my $emitter = window(61, 278, 153, 1620, 420, 'EDITOR_OBJECT_EMITTER_CAPTION', 'the sound emitter') . emitter_rows("Text:\tSoundEmitter");
write_panel(61, $emitter);

my $trigger = window(66, 278, 171, 1620, 420, 'EDITOR_OBJECT_TRIGGER_CAPTION', 'the trigger')
    . emitter_rows("TextKN:\tEDITOR_OBJECT_TRIGGER",
                   caption('EDB_CAPTION_RADIUS1', 3, 131, 76, 'EDITOR_OBJECT_RADIUS1'), edit('EDB_RADIUS1', 82, 131, 192),
                   caption('EDB_CAPTION_RADIUS2', 3, 149, 76, 'EDITOR_OBJECT_RADIUS2'), edit('EDB_RADIUS2', 82, 149, 192));
write_panel(66, $trigger);

my $rows = 8;
my $h = 16 * $rows;
my $path = window(65, 392, $h + 232, 1500, 300, 'EDITOR_OBJECT_PATH_CAPTION', 'the path points')
    . caption('EDB_CAPTION_KEYNAME', 3, 24, 136, 'EDITOR_OBJECT_KEYNAME') . edit('EDB_KEYNAME', 143, 24, 246)
    . caption('EDB_CAPTION_POSITION', 3, 42, 136, 'EDITOR_OBJECT_POSITION') . edit('EDB_POSITION', 143, 42, 246)
    . caption('EDB_CAPTION_PATHSORT', 3, 60, 136, 'EDITOR_OBJECT_PATHSORT')
    . caption('EDB_CAPTION_BASEPATHSORT', 3, 78, 136, 'EDITOR_OBJECT_BASEPATHSORT')
    . caption('EDB_CAPTION_COLOR', 3, 96, 136, 'EDITOR_OBJECT_COLOR') . edit('EDB_COLOR', 143, 96, 224)
    . button('BTN_COLOR', 371, 96, 18, 16)
    . caption('EDB_CAPTION_PATHPOINTS', 3, 114, 386, 'EDITOR_OBJECT_PATHPOINTS') . text_list('LSB_PATH_POINTS', 3, 132, 386, $rows)
    . caption('EDB_CAPTION_POINT_POSITION', 3, $h + 132, 136, 'EDITOR_OBJECT_POINT_POSITION') . edit('EDB_POINT_POSITION', 143, $h + 132, 246)
    . caption('EDB_CAPTION_POINT_SPEED', 3, $h + 150, 136, 'EDITOR_OBJECT_POINT_SPEED') . edit('EDB_POINT_SPEED', 143, $h + 150, 246)
    . caption('EDB_CAPTION_FACTION', 3, $h + 168, 136, 'EDITOR_OBJECT_FACTION')
    . frame('S33_BCKGROUND', 3, $h + 187, 386, 34)
    . radio('CHB_POINT_SELECT', 12, $h + 192, 30, "TextKN:\tEDITOR_OBJECT_POINT_SELECT")
    . radio('CHB_POINT_ADD', 44, $h + 192, 30, "TextKN:\tEDITOR_OBJECT_POINT_ADD")
    . radio('CHB_POINT_DELETE', 76, $h + 192, 30, "TextKN:\tEDITOR_OBJECT_POINT_DELETE")
    . radio('CHB_POINT_INSERT', 108, $h + 192, 30, "TextKN:\tEDITOR_OBJECT_POINT_INSERT")
    . button('BTN_POINT_RECALC', 140, $h + 192, 30, 24, "TextKN:\tEDITOR_OBJECT_POINT_RECALC")
    . combo('COM_FACTION', 143, $h + 168, 246)
    . combo('COM_BASEPATHSORT', 143, 78, 246, 'Straight', 'Curve')
    . combo('COM_PATHSORT', 143, 60, 246, 'Closed', 'Open', 'Ship', 'Cutscene');
write_panel(65, $path);

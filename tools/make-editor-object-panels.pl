#!/usr/bin/perl
# Writes the in-game map editor's object panels into Data/Panels: panel 60 (the selected
# scenery object's properties), panel 62 (the object catalogue), panel 63 (the object list)
# and panel 64 (the transform settings). Each has the editor panels' window frame (caption,
# strip, minimise and close buttons); the code lays the frame out and places the controls.
# Captions are edit boxes or labels whose texts are the EDITOR_OBJECT_* keys of the texts.
# Run from the repository root: perl tools/make-editor-object-panels.pl
use strict;
use warnings;
use File::Basename qw(dirname);
use lib dirname(__FILE__);
use PanelFiles qw(sprite);

my $white = 'MorvaData\\Textures\\White.dds';
my $ink   = "\t\tColor:\t1\t0.95\t0.85\t1\n";

sub indent { my ($s) = @_; $s =~ s/^/\t/mg; return $s; }

sub text_block {
    my ($caption, $tx, $ty, $width, $align) = @_;
    my $s = "\tText:\t{\n\t\t$caption\n\t\tTrans:\t$tx\t$ty\n\t\tWidth:\t$width\n";
    $s .= "\t\tAlign:\t$align\n" if $align;
    return $s . "\t\tFont:\t0\n$ink\t}\n";
}

sub frame_head {
    my ($id, $comment, $w, $h, $x, $y, $caption) = @_;
    my $s = "/* Panel $id: $comment, written by tools/make-editor-object-panels.pl */\n"
          . "KeyName:\tPNL_GAME$id\nSize:\t$w\t$h\nPosition:\t$x\t$y\nWindowDragStyle:\t1\nDragRegion:\t21\t4\t" . ($w - 41)
          . "\t21\nWindow:\t{\n\tBorderStyle:\t4\n\tDragable:\t1\n\tSize:\t$w\t$h\n\tColorA:\t0.55\t0.40\t0.18\n"
          . "\tColorB:\t0.10\t0.09\t0.08\n\tColorC:\t0.14\t0.12\t0.10\n\tColorD:\t0.30\t0.24\t0.16\n}\n";
    $s .= label('LAB_WINCAPTION', 8, 3, 200, "TextKN:\t$caption");
    $s .= "Sprite3x1Holder:\t{\n\tKeyName:\tS31_WINSTATUSBAR\n\tPosition:\t80\t9\n\tSize:\t" . ($w - 122) . "\t9\n"
        . sprite(2, 9, "0.55\t0.40\t0.18") . sprite($w - 126, 9, "0.55\t0.40\t0.18") . sprite(2, 9, "0.55\t0.40\t0.18") . "}\n";
    $s .= button('BTN_WINMINIMIZE', $w - 38, 5, 14, 14, "Text:\t_");
    $s .= button('BTN_WINEXIT', $w - 20, 5, 14, 14, "Text:\tx");
    return $s;
}

sub label {
    my ($key, $x, $y, $w, $caption) = @_;
    return "Label:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t16\n\tText:\t{\n\t\t$caption\n\t\tWidth:\t$w\n"
         . "\t\tFont:\t0\n$ink\t}\n}\n";
}

sub button {
    my ($key, $x, $y, $bw, $bh, $caption) = @_;
    return "Button:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n"
         . "\tSize:\t$bw\t$bh\n" . sprite($bw, $bh, "0.30\t0.26\t0.20") . sprite($bw, $bh, "0.55\t0.40\t0.18")
         . text_block($caption, 0, 1, $bw, 'taCenter') . "}\n";
}

# An edit box of one row; a caption box carries its text key, a value box starts with "-".
sub edit {
    my ($key, $x, $y, $ew, $caption) = @_;
    return "EditBox:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tPosition:\t$x\t$y\n\tSize:\t$ew\t16\n\tTextSort:\t0\n"
         . "\tTextLimitByNumber:\t127\n" . sprite(2, 16, "0.30\t0.26\t0.20") . sprite($ew - 4, 16, "0.16\t0.14\t0.12")
         . sprite(2, 16, "0.30\t0.26\t0.20") . text_block($caption // "Text:\t-", 3, 0, $ew - 6)
         . sprite(2, 14, "0.95\t0.82\t0.55", "\t", "3\t1") . "}\n";
}

sub check {
    my ($key, $x, $y, $caption) = @_;
    return "CheckBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t16\t16\n\tButton:\t{\n"
         . "\t\tSound:\t{\n\t\t\tClick:\tmain_menu_smallclick\n\t\t}\n\t\tPosition:\t0\t0\n\t\tSize:\t16\t16\n"
         . indent(sprite(16, 16, "0.42\t0.3\t0.15")) . indent(sprite(16, 16, "0.66\t0.48\t0.22")) . "\t}\n"
         . "\t/* the check mark, shown while the box is checked */\n" . sprite(10, 10, "1\t0.95\t0.85", "\t", "3\t3")
         . text_block($caption, 20, 0, 160) . "}\n";
}

sub radio {
    my ($key, $x, $y, $rw, $caption) = @_;
    return "RadioButton:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tGroopIndex:\t1\n\tPosition:\t$x\t$y\n\tSize:\t$rw\t16\n"
         . "\tButton:\t{\n\t\tPosition:\t0\t0\n\t\tSize:\t$rw\t16\n\t\tSound:\t{\n\t\t\tClick:\tmain_menu_smallclick\n\t\t}\n\t}\n"
         . sprite($rw, 16, "0.22\t0.2\t0.18") . sprite($rw, 16, "0.66\t0.48\t0.22") . text_block($caption, 6, 0, $rw - 8)
         . "}\n";
}

sub list_cell {
    my ($lw, $rh, $color, $sort, $body) = @_;
    my $c = "\tListCell:\t{\n";
    $c .= "\t\tSort:\t$sort\n" if $sort;
    return $c . "\t\tSize:\t$lw\t$rh\n\t\tStaticSprite:\t{\n\t\t\tTexture:\t$white\n\t\t\tSourceRect:\t0\t$lw\t0\t" . ($rh - 1)
         . "\n\t\t\tScale:\t1\t1\n\t\t\tColor:\t$color\n\t\t}\n" . $body . "\t}\n";
}

# The filter combo: a field, its button and a drop-down list of two rows.
sub combo {
    my ($key, $x, $y, $cw) = @_;
    my $lw = $cw - 16;
    my $row_text = "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t3\t0\n\t\t\tWidth:\t" . ($lw - 6)
                 . "\n\t\t\tFont:\t0\n\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n";
    return "ComboBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$cw\t48\n"
         . "\tButton:\t{\n\t\tPosition:\t$lw\t0\n\t\tSize:\t16\t16\n" . indent(sprite(16, 16, "0.30\t0.26\t0.20"))
         . indent(sprite(16, 16, "0.55\t0.40\t0.18")) . "\t}\n"
         . "\tEditBox:\t{\n\t\tType:\t1\n\t\tPosition:\t0\t0\n\t\tSize:\t$lw\t16\n" . indent(sprite(2, 16, "0.30\t0.26\t0.20"))
         . indent(sprite($lw - 4, 16, "0.16\t0.14\t0.12")) . indent(sprite(2, 16, "0.30\t0.26\t0.20"))
         . "\t\tText:\t{\n\t\t\tTrans:\t3\t0\n\t\t\tWidth:\t" . ($lw - 6) . "\n\t\t\tFont:\t0\n"
         . "\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n" . indent(sprite(2, 14, "0.95\t0.82\t0.55", "\t", "3\t1")) . "\t}\n"
         . "\tListBox:\t{\n\t\tPosition:\t0\t16\n\t\tListCellNo:\t2\n\t\tListCellOffset:\t16\n"
         . indent(list_cell($lw, 16, "0.12\t0.1\t0.08", undef, $row_text))
         . indent(list_cell($lw, 16, "0.3\t0.24\t0.16", 'ROLLOVER', '')) . "\t}\n}\n";
}

# The object rows: the 128 x 128 icon at a quarter (32 x 32) and the name beside it.
my $ROW_HEIGHT = 34;
my $LIST_ROWS = 6;
sub object_list {
    my ($x, $y, $lw) = @_;
    my $body = "\t\tSprite:\t{\n\t\t\tTexture:\t$white\n\t\t\tSourceRect:\t0\t128\t0\t128\n\t\t\tTrans:\t1\t1\n"
             . "\t\t\tScale:\t0.25\t0.25\n\t\t\tColor:\t1\t1\t1\n\t\t}\n"
             . "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t40\t9\n\t\t\tWidth:\t" . ($lw - 60) . "\n\t\t\tFont:\t0\n"
             . "\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n";
    return "ListBox:\t{\n\tKeyName:\tLSB_OBJECTLIST\n\tPosition:\t$x\t$y\n\tSize:\t$lw\t" . ($ROW_HEIGHT * $LIST_ROWS)
         . "\n\tListCellNo:\t$LIST_ROWS\n\tListCellOffset:\t$ROW_HEIGHT\n"
         . list_cell($lw, $ROW_HEIGHT, "0.16\t0.14\t0.12", undef, $body)
         . list_cell($lw, $ROW_HEIGHT, "0.24\t0.20\t0.15", 'ROLLOVER', $body)
         . list_cell($lw, $ROW_HEIGHT, "0.45\t0.33\t0.16", 'SELECT', $body) . "}\n";
}

sub write_panel {
    my ($id, $text) = @_;
    open(my $fh, '>', "Data/Panels/GAME_Panel$id.pan") or die "GAME_Panel$id.pan: $!";
    print $fh $text;
    close($fh);
}

# Panel 60: the selected scenery object.
my $p60 = frame_head(60, 'the selected scenery object\'s properties', 278, 153, 1620, 500, 'EDITOR_OBJECT_PROPERTIES');
for my $row (['EDB_CAPTION_BASEPARAM', 23, 'EDITOR_OBJECT_BASE', undef], ['EDB_CAPTION_SORT', 41, 'EDITOR_OBJECT_SORT', 'EDB_SORT'],
             ['EDB_CAPTION_SUBSORT', 59, 'EDITOR_OBJECT_TEMPLATE', 'EDB_SUBSORT'],
             ['EDB_CAPTION_KEYNAME', 77, 'EDITOR_OBJECT_KEYNAME', 'EDB_KEYNAME'],
             ['EDB_CAPTION_TRANSFORM', 95, 'EDITOR_OBJECT_TRANSFORM', undef],
             ['EDB_CAPTION_POSITION', 113, 'EDITOR_OBJECT_POSITION', 'EDB_POSITION'],
             ['EDB_CAPTION_ROTATION', 131, 'EDITOR_OBJECT_ROTATION', 'EDB_ROTATION']) {
    my ($caption, $y, $text, $value) = @$row;
    $p60 .= edit($caption, 3, $y, 76, "TextKN:\t$text");
    $p60 .= edit($value, 82, $y, 190) if $value;
}
write_panel(60, $p60);

# Panels 62 and 63: the filter row above the object rows.
my $list_height = $ROW_HEIGHT * $LIST_ROWS;
for my $panel ([62, 'the object catalogue', 10, 120, 'EDITOR_OBJECT_CATALOGUE'], [63, 'the object list', 10, 420, 'EDITOR_OBJECT_LIST']) {
    my ($id, $what, $x, $y, $caption) = @$panel;
    my $p = frame_head($id, $what, 278, $list_height + 46, $x, $y, $caption);
    $p .= edit('EDB_OBJECTLIST_FILTER', 3, 23, 76, "TextKN:\tEDITOR_OBJECT_FILTER");
    $p .= combo('COM_OBJECTLIST_FILTER', 82, 23, 192);
    $p .= object_list(3, 42, 272);
    write_panel($id, $p);
}

# Panel 64: the axis switches, the random turn and the placement height (one radio group).
my $p64 = frame_head(64, 'the transform settings', 254, 188, 300, 120, 'EDITOR_TRANSFORM_CAPTION');
$p64 .= label('LAB_CAPTION1', 17, 32, 220, "TextKN:\tEDITOR_TRANSFORM_AXES");
$p64 .= check('CHB_LOCKAXIS_X', 17, 50, "Text:\tX");
$p64 .= check('CHB_LOCKAXIS_Y', 77, 50, "Text:\tY");
$p64 .= check('CHB_LOCKAXIS_Z', 137, 50, "Text:\tZ");
$p64 .= label('LAB_CAPTION2', 17, 70, 220, "TextKN:\tEDITOR_TRANSFORM_PLACING");
$p64 .= check('CHB_RANDOM_Y_ROT', 17, 92, "TextKN:\tEDITOR_TRANSFORM_RANDOM_YAW");
$p64 .= radio('RBT_ADD_TO_POSITION', 17, 124, 220, "TextKN:\tEDITOR_TRANSFORM_ON_GROUND");
$p64 .= radio('RBT_ADD_TO_Y0', 17, 142, 220, "TextKN:\tEDITOR_TRANSFORM_ON_ZERO");
$p64 .= radio('RBT_ADD_TO_OBJ_Y', 17, 160, 220, "TextKN:\tEDITOR_TRANSFORM_ON_OBJECT");
write_panel(64, $p64);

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
use PanelFiles qw($INK sprite indent text_block window caption_label status_bar radio combo list_box row_picture row_text
                  write_panel);

sub frame_head {
    my ($id, $comment, $w, $h, $x, $y, $caption) = @_;
    return "/* Panel $id: $comment, written by tools/make-editor-object-panels.pl */\n" . window($id, $w, $h, $x, $y)
         . caption_label($caption) . status_bar($w, 9) . button('BTN_WINMINIMIZE', $w - 38, 5, 14, 14, "Text:\t_")
         . button('BTN_WINEXIT', $w - 20, 5, 14, 14, "Text:\tx");
}

sub label {
    my ($key, $x, $y, $w, $caption) = @_;
    return "Label:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t16\n\tText:\t{\n\t\t$caption\n\t\tWidth:\t$w\n"
         . "\t\tFont:\t0\n$INK\t}\n}\n";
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

# A placement radio button, 16 high, its caption on the left.
sub place_radio {
    my ($key, $x, $y, $rw, $caption) = @_;
    return radio($key, $x, $y, $rw, 16, text_block($caption, 6, 0, $rw - 8));
}

# The filter combo: a field, its button and a drop-down list of two rows.
sub filter_combo {
    my ($key, $x, $y, $cw) = @_;
    return combo($key, $x, $y, $cw, rows => 2);
}

# The object rows: the 128 x 128 icon at a quarter (32 x 32) and the name beside it.
my $ROW_HEIGHT = 34;
my $LIST_ROWS = 6;
sub object_list {
    my ($x, $y, $lw) = @_;
    return list_box('LSB_OBJECTLIST', $x, $y, $lw, $LIST_ROWS, $ROW_HEIGHT, row_picture("0.25\t0.25") . row_text(40, 9, $lw - 60));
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
    $p .= filter_combo('COM_OBJECTLIST_FILTER', 82, 23, 192);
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
$p64 .= place_radio('RBT_ADD_TO_POSITION', 17, 124, 220, "TextKN:\tEDITOR_TRANSFORM_ON_GROUND");
$p64 .= place_radio('RBT_ADD_TO_Y0', 17, 142, 220, "TextKN:\tEDITOR_TRANSFORM_ON_ZERO");
$p64 .= place_radio('RBT_ADD_TO_OBJ_Y', 17, 160, 220, "TextKN:\tEDITOR_TRANSFORM_ON_OBJECT");
write_panel(64, $p64);

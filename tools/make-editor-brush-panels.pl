#!/usr/bin/perl
# Writes the in-game map editor's foliage brush panel (68), its model list's pop-up (70),
# the resource brush panel (69) and the new map panel (71) as Data/Panels/GAME_Panel68.pan,
# ...69, ...70 and ...71. The code places the rows; captions are edit boxes used as labels,
# their texts the EDITOR_FOLIAGE_*, EDITOR_RESOURCE_* and EDITOR_NEWMAP_* keys.
# Run from the repository root: perl tools/make-editor-brush-panels.pl
use strict;
use warnings;
use File::Basename qw(dirname);
use lib dirname(__FILE__);
use PanelFiles qw(sprite);

my $white = 'MorvaData\\Textures\\White.dds';
my $text  = "\t\tColor:\t1\t0.95\t0.85\t1\n";

sub button {
    my ($key, $x, $y, $bw, $bh, $caption) = @_;
    my $s = "Button:\t{\n\tKeyName:\t$key\n\tSound:\t{\n\t\tClick:\tmain_menu_smallclick\n\t}\n"
          . "\tPosition:\t$x\t$y\n\tSize:\t$bw\t$bh\n" . sprite($bw, $bh, "0.30\t0.26\t0.20") . sprite($bw, $bh, "0.55\t0.40\t0.18");
    $s .= "\tText:\t{\n\t\t$caption\n\t\tTrans:\t0\t2\n\t\tWidth:\t$bw\n\t\tAlign:\ttaCenter\n\t\tFont:\t0\n$text\t}\n" if $caption;
    return $s . "}\n";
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

sub list_cell {
    my ($lw, $rh, $color, $sort) = @_;
    my $c = "\tListCell:\t{\n";
    $c .= "\t\tSort:\t$sort\n" if $sort;
    $c .= "\t\tSize:\t$lw\t$rh\n\t\tStaticSprite:\t{\n\t\t\tTexture:\t$white\n\t\t\tSourceRect:\t0\t$lw\t0\t" . ($rh - 1)
        . "\n\t\t\tScale:\t1\t1\n\t\t\tColor:\t$color\n\t\t}\n";
    return $c;
}

sub combo {
    my ($key, $x, $y, $cw) = @_;
    my $lw = $cw - 16;
    my $cell = sub {
        my ($color, $sort) = @_;
        my $c = list_cell($lw, 16, $color, $sort);
        $c .= "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t3\t0\n\t\t\tWidth:\t" . ($lw - 6) . "\n\t\t\tFont:\t0\n"
            . "\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n" unless $sort;
        return $c . "\t}\n";
    };
    my $in = sub { my ($s) = @_; $s =~ s/^/\t/mg; return $s; };
    return "ComboBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$cw\t112\n"
         . "\tButton:\t{\n\t\tPosition:\t$lw\t0\n\t\tSize:\t16\t16\n" . $in->(sprite(16, 16, "0.30\t0.26\t0.20"))
         . $in->(sprite(16, 16, "0.55\t0.40\t0.18")) . "\t}\n"
         . "\tEditBox:\t{\n\t\tType:\t1\n\t\tPosition:\t0\t0\n\t\tSize:\t$lw\t16\n" . $in->(sprite(2, 16, "0.30\t0.26\t0.20"))
         . $in->(sprite($lw - 4, 16, "0.16\t0.14\t0.12")) . $in->(sprite(2, 16, "0.30\t0.26\t0.20"))
         . "\t\tText:\t{\n\t\t\tTrans:\t3\t0\n\t\t\tWidth:\t" . ($lw - 6) . "\n\t\t\tFont:\t0\n"
         . "\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n" . $in->(sprite(2, 14, "0.95\t0.82\t0.55", "\t", "3\t1")) . "\t}\n"
         . "\tListBox:\t{\n\t\tPosition:\t0\t16\n\t\tListCellNo:\t6\n\t\tListCellOffset:\t16\n"
         . $in->($cell->("0.12\t0.1\t0.08")) . $in->($cell->("0.3\t0.24\t0.16", 'ROLLOVER')) . "\t}\n}\n";
}

# The model list: rows of 34, a 32 x 32 picture (a 128 x 128 icon at a quarter) and the name.
sub model_list {
    my ($key, $x, $y, $lw, $rows) = @_;
    my $rh = 34;
    my $cell = sub {
        my ($color, $sort) = @_;
        return list_cell($lw, $rh, $color, $sort)
             . "\t\tSprite:\t{\n\t\t\tTexture:\t$white\n\t\t\tSourceRect:\t0\t128\t0\t128\n\t\t\tTrans:\t1\t1\n"
             . "\t\t\tScale:\t1\t1\n\t\t\tColor:\t1\t1\t1\n\t\t}\n"
             . "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t40\t9\n\t\t\tWidth:\t" . ($lw - 60) . "\n\t\t\tFont:\t0\n"
             . "\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n\t}\n";
    };
    return "ListBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$lw\t" . ($rh * $rows) . "\n\tListCellNo:\t$rows\n"
         . "\tListCellOffset:\t$rh\n" . $cell->("0.16\t0.14\t0.12") . $cell->("0.24\t0.20\t0.15", 'ROLLOVER')
         . $cell->("0.45\t0.33\t0.16", 'SELECT') . "}\n";
}

# The editor window's head: caption, status bar, minimise and close.
sub head {
    my ($id, $w, $h, $caption, $comment) = @_;
    my $p = "/* Panel $id: $comment, written by tools/make-editor-brush-panels.pl */\n";
    $p .= "KeyName:\tPNL_GAME$id\nSize:\t$w\t$h\nPosition:\t1620\t120\nWindowDragStyle:\t1\nDragRegion:\t21\t4\t" . ($w - 41) . "\t21\n"
        . "Window:\t{\n\tBorderStyle:\t4\n\tDragable:\t1\n\tSize:\t$w\t$h\n\tColorA:\t0.55\t0.40\t0.18\n"
        . "\tColorB:\t0.10\t0.09\t0.08\n\tColorC:\t0.14\t0.12\t0.10\n\tColorD:\t0.30\t0.24\t0.16\n}\n";
    $p .= "Label:\t{\n\tKeyName:\tLAB_WINCAPTION\n\tPosition:\t8\t3\n\tSize:\t200\t16\n\tText:\t{\n"
        . "\t\tTextKN:\t$caption\n\t\tWidth:\t200\n\t\tFont:\t0\n$text\t}\n}\n";
    $p .= "Sprite3x1Holder:\t{\n\tKeyName:\tS31_WINSTATUSBAR\n\tPosition:\t80\t9\n\tSize:\t" . ($w - 122) . "\t4\n"
        . sprite(2, 4, "0.55\t0.40\t0.18") . sprite($w - 126, 4, "0.55\t0.40\t0.18") . sprite(2, 4, "0.55\t0.40\t0.18") . "}\n";
    $p .= button('BTN_WINMINIMIZE', $w - 38, 5, 14, 14, "Text:\t_");
    $p .= button('BTN_WINEXIT', $w - 20, 5, 14, 14, "Text:\tx");
    return $p;
}

sub write_panel {
    my ($id, $p) = @_;
    open(my $fh, '>', "Data/Panels/GAME_Panel$id.pan") or die "GAME_Panel$id.pan: $!";
    print $fh $p;
    close($fh);
}

# 68: the foliage brush. The model list is 4 rows of 34 (L = 136).
{
    my $l = 136;
    my $p = head(68, 278, $l + 333, 'EDITOR_FOLIAGE_CAPTION', 'the foliage brush of the in-game editor');
    $p .= edit('EDB_CAPTION_BRUSH', 3, 23, 272, "TextKN:\tEDITOR_FOLIAGE_BRUSH");
    $p .= edit('EDB_CAPTION_BRUSH_SORT', 3, 41, 76, "TextKN:\tEDITOR_FOLIAGE_SORT");
    $p .= combo('COM_BRUSH_SORT', 82, 41, 172);
    $p .= edit('EDB_CAPTION_BRUSH_SIZE', 3, 59, 76, "TextKN:\tEDITOR_FOLIAGE_SIZE");
    $p .= edit('EDB_BRUSH_SIZE', 82, 59, 172);
    $p .= button('BTN_BRUSH_SIZE', 256, 59, 18, 16, "Text:\t..");
    $p .= edit('EDB_CAPTION_BRUSH_DENSITY', 3, 77, 76, "TextKN:\tEDITOR_FOLIAGE_DENSITY");
    $p .= edit('EDB_BRUSH_DENSITY', 82, 77, 172);
    $p .= button('BTN_BRUSH_DENSITY', 256, 77, 18, 16, "Text:\t..");
    $p .= edit('EDB_CAPTION_MODELS', 3, 95, 272, "TextKN:\tEDITOR_FOLIAGE_MODELS");
    $p .= model_list('LSB_BRUSH_MODELS', 3, 113, 272, 4);
    $p .= button('BTN_ADD_MODEL_TO_LIST', 3, $l + 113, 16, 16, "Text:\t+");
    $p .= combo('COM_ADD_MODEL_TO_LIST', 21, $l + 113, 150);
    $p .= edit('EDB_ADD_MODEL_TO_LIST', 173, $l + 113, 100);
    $p .= edit('EDB_CAPTION_ACTIONS', 3, $l + 131, 272, "TextKN:\tEDITOR_FOLIAGE_ACTIONS");
    my $y = $l + 149;
    for my $b (['BTN_SAVE_FOLIAGE', 'SAVE'], ['BTN_CLEAR_FOLIAGE', 'CLEAR'], ['BTN_OPTIMIZE', 'OPTIMIZE'],
               ['BTN_LOAD_FOLIAGE', 'LOAD'], ['BTN_CLEAR_ROAD', 'CLEAR_ROAD']) {
        $p .= button($b->[0], 3, $y, 160, 16, "TextKN:\tEDITOR_FOLIAGE_$b->[1]");
        $y += 18;
    }
    write_panel(68, $p);
}

# 70: the model list's pop-up, six rows of which the code uses the first ("Delete").
{
    my $p = "/* Panel 70: the pop-up list of the foliage brush's models, written by tools/make-editor-brush-panels.pl */\n"
          . "KeyName:\tPNL_GAME70\nSize:\t120\t112\nPosition:\t0\t0\n"
          . "Window:\t{\n\tBorderStyle:\t4\n\tSize:\t120\t112\n\tColorA:\t0.55\t0.40\t0.18\n"
          . "\tColorB:\t0.10\t0.09\t0.08\n\tColorC:\t0.14\t0.12\t0.10\n\tColorD:\t0.30\t0.24\t0.16\n}\n";
    for my $i (0 .. 5) {
        $p .= button("BTN_POPUP_$i", 2, 2 + 18 * $i, 116, 16, "Text:\t-");
    }
    write_panel(70, $p);
}

# 69: the resource brush.
{
    my $p = head(69, 278, 207, 'EDITOR_RESOURCE_CAPTION', 'the resource brush of the in-game editor');
    $p .= edit('EDB_CAPTION_BRUSH', 3, 23, 272, "TextKN:\tEDITOR_RESOURCE_BRUSH");
    $p .= edit('EDB_CAPTION_BRUSH_SORT', 3, 41, 76, "TextKN:\tEDITOR_RESOURCE_SORT");
    $p .= edit('EDB_CAPTION_BRUSH_SIZE', 3, 59, 76, "TextKN:\tEDITOR_RESOURCE_SIZE");
    $p .= edit('EDB_BRUSH_SIZE', 82, 59, 172);
    $p .= button('BTN_BRUSH_SIZE', 256, 59, 18, 16, "Text:\t..");
    $p .= edit('EDB_CAPTION_BRUSH_DENSITY', 3, 77, 76, "TextKN:\tEDITOR_RESOURCE_DENSITY");
    $p .= edit('EDB_BRUSH_DENSITY', 82, 77, 172);
    $p .= button('BTN_BRUSH_DENSITY', 256, 77, 18, 16, "Text:\t..");
    $p .= edit('EDB_CAPTION_TREE_SORT', 3, 77, 76, "Text:\tTreeSort");
    $p .= edit('EDB_CAPTION_ACTIONS', 3, 77, 272, "TextKN:\tEDITOR_RESOURCE_ACTIONS");
    $p .= button('BTN_SAVE_FOLIAGE', 3, 95, 160, 16, "TextKN:\tEDITOR_RESOURCE_SAVE");
    # The combo boxes last, so that an open list draws over the rows below it.
    $p .= combo('COM_TREE_SORT', 82, 77, 172);
    $p .= combo('COM_RESOURCE_QUANT', 82, 77, 172);
    $p .= combo('COM_PLANT_SORT', 82, 77, 172);
    $p .= combo('COM_RESOURCE_SORT', 82, 41, 172);
    write_panel(69, $p);
}

# 71: the new map.
{
    my $p = head(71, 278, 124, 'EDITOR_NEWMAP_CAPTION', 'the new map panel of the in-game editor');
    $p .= edit('EDB_CAPTION_MAP_NAME', 3, 30, 76, "TextKN:\tEDITOR_NEWMAP_NAME");
    $p .= edit('EDB_MAP_NAME', 82, 30, 192);
    $p .= button('BTN_OK', 3, 60, 120, 18, "TextKN:\tEDITOR_NEWMAP_OK");
    $p .= button('BTN_CANCEL', 154, 60, 120, 18, "TextKN:\tEDITOR_NEWMAP_CANCEL");
    write_panel(71, $p);
}

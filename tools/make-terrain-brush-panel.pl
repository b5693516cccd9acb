#!/usr/bin/perl
# Writes Data/Panels/GAME_Panel67.pan, the in-game map editor's terrain brush panel: the
# four mode radio buttons (one group), the brush sort and shape combo boxes, the texture
# list (a picture cell of 48 x 48 and a text cell per row), the size and strength rows with
# their slider buttons, and the unbound save caption and button. The code places the
# rows; the captions are edit boxes used as labels, their texts the EDITOR_TERRAIN_* keys.
# Run from the repository root: perl tools/make-terrain-brush-panel.pl
use strict;
use warnings;
use File::Basename qw(dirname);
use lib dirname(__FILE__);
use PanelFiles qw(sprite);

my $white = 'MorvaData\\Textures\\White.dds';
my $text  = "\t\tColor:\t1\t0.95\t0.85\t1\n";
my ($w, $h) = (278, 361);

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
         . "\tSize:\t$rw\t30\n\tButton:\t{\n\t\tPosition:\t0\t0\n\t\tSize:\t$rw\t30\n"
         . "\t\tSound:\t{\n\t\t\tClick:\tmain_menu_smallclick\n\t\t}\n\t}\n"
         . sprite($rw, 30, "0.22\t0.2\t0.18") . sprite($rw, 30, "0.66\t0.48\t0.22")
         . "\tText:\t{\n\t\t$caption\n\t\tTrans:\t0\t8\n\t\tWidth:\t$rw\n\t\tAlign:\ttaCenter\n\t\tFont:\t0\n$text\t}\n}\n";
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

# The texture list: rows of 50, a 48 x 48 picture (a 128 x 128 texture at 0.375) and its name.
sub texture_list {
    my ($key, $x, $y, $lw, $rows) = @_;
    my $rh = 50;
    my $cell = sub {
        my ($color, $sort) = @_;
        return list_cell($lw, $rh, $color, $sort)
             . "\t\tSprite:\t{\n\t\t\tTexture:\t$white\n\t\t\tSourceRect:\t0\t128\t0\t128\n\t\t\tTrans:\t1\t1\n"
             . "\t\t\tScale:\t0.375\t0.375\n\t\t\tColor:\t1\t1\t1\n\t\t}\n"
             . "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t56\t17\n\t\t\tWidth:\t" . ($lw - 76) . "\n\t\t\tFont:\t0\n"
             . "\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n\t}\n";
    };
    return "ListBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$lw\t" . ($rh * $rows) . "\n\tListCellNo:\t$rows\n"
         . "\tListCellOffset:\t$rh\n" . $cell->("0.16\t0.14\t0.12") . $cell->("0.24\t0.20\t0.15", 'ROLLOVER')
         . $cell->("0.45\t0.33\t0.16", 'SELECT') . "}\n";
}

my $p = "/* Panel 67: the terrain brush, written by tools/make-terrain-brush-panel.pl. The code places\n"
      . "   the rows of the sculpt and the paint layout; the captions are edit boxes used as labels. */\n";
$p .= "KeyName:\tPNL_GAME67\nSize:\t$w\t$h\nPosition:\t1620\t120\nWindowDragStyle:\t1\nDragRegion:\t21\t4\t" . ($w - 41) . "\t21\n"
    . "Window:\t{\n\tBorderStyle:\t4\n\tDragable:\t1\n\tSize:\t$w\t$h\n\tColorA:\t0.55\t0.40\t0.18\n"
    . "\tColorB:\t0.10\t0.09\t0.08\n\tColorC:\t0.14\t0.12\t0.10\n\tColorD:\t0.30\t0.24\t0.16\n}\n";
$p .= "Label:\t{\n\tKeyName:\tLAB_WINCAPTION\n\tPosition:\t8\t3\n\tSize:\t200\t16\n\tText:\t{\n"
    . "\t\tTextKN:\tEDITOR_TERRAIN_CAPTION\n\t\tWidth:\t200\n\t\tFont:\t0\n$text\t}\n}\n";
$p .= "Sprite3x1Holder:\t{\n\tKeyName:\tS31_WINSTATUSBAR\n\tPosition:\t80\t9\n\tSize:\t" . ($w - 122) . "\t4\n"
    . sprite(2, 4, "0.55\t0.40\t0.18") . sprite($w - 126, 4, "0.55\t0.40\t0.18") . sprite(2, 4, "0.55\t0.40\t0.18") . "}\n";
$p .= button('BTN_WINMINIMIZE', $w - 38, 5, 14, 14, "Text:\t_");
$p .= button('BTN_WINEXIT', $w - 20, 5, 14, 14, "Text:\tx");
$p .= radio('CHB_HEIGHT_MAP', 3, 23, 30, "TextKN:\tEDITOR_TERRAIN_HEIGHT");
$p .= radio('CHB_TEXTURE_PAINT', 35, 23, 30, "TextKN:\tEDITOR_TERRAIN_PAINT");
$p .= radio('CHB_TERRAIN_SMOOTH', 67, 23, 30, "TextKN:\tEDITOR_TERRAIN_SMOOTH");
$p .= radio('CHB_TERRAIN_NULL', 99, 23, 30, "TextKN:\tEDITOR_TERRAIN_NULL");
$p .= edit('EDB_CAPTION_BRUSH', 3, 55, 272, "TextKN:\tEDITOR_TERRAIN_BRUSH");
$p .= edit('EDB_CAPTION_BRUSH_SORT', 3, 73, 76, "TextKN:\tEDITOR_TERRAIN_SORT");
$p .= combo('COM_BRUSH_SORT', 82, 73, 172);
$p .= edit('EDB_CAPTION_BRUSH_SHAPE', 3, 73, 76, "TextKN:\tEDITOR_TERRAIN_SHAPE");
$p .= combo('COM_BRUSH_SHAPE', 82, 73, 172);
$p .= texture_list('LSB_BRUSH_TEXTURE', 3, 91, 272, 3);
$p .= edit('EDB_CAPTION_BRUSH_SIZE', 3, 91, 76, "TextKN:\tEDITOR_TERRAIN_SIZE");
$p .= edit('EDB_BRUSH_SIZE', 82, 91, 172);
$p .= button('BTN_BRUSH_SIZE', 256, 91, 18, 16, "Text:\t..");
$p .= edit('EDB_CAPTION_BRUSH_DENSITY', 3, 109, 76, "TextKN:\tEDITOR_TERRAIN_STRENGTH");
$p .= edit('EDB_BRUSH_DENSITY', 82, 109, 172);
$p .= button('BTN_BRUSH_DENSITY', 256, 109, 18, 16, "Text:\t..");
$p .= edit('EDB_CAPTION_ACTIONS', 3, 127, 272, "TextKN:\tEDITOR_TERRAIN_ACTIONS");
$p .= button('BTN_SAVE_DATA', 3, 145, 120, 18, "TextKN:\tEDITOR_TERRAIN_SAVE");

open(my $fh, '>', 'Data/Panels/GAME_Panel67.pan') or die "GAME_Panel67.pan: $!";
print $fh $p;
close($fh);

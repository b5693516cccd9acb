#!/usr/bin/perl
# Writes Data/Panels/WND_JobBoard.pan (panel 14, the job board: the prototype row that the
# code clones for every profession, the automatic-jobs check box, close button, background
# and frame) and Data/Panels/MISC_Tooltip.pan (panel 75, the tooltip: its frame and the
# prototype of the table labels). Run from the repository root: perl tools/make-hud-panels.pl
use strict;
use warnings;

my $white = 'MorvaData\\Textures\\White.dds';
my $atlas = 'MorvaData\\Textures\\GUI\\GuiAtlas.dds';

sub sprite {
    my ($w, $h, $color, $indent, $trans) = @_;
    $indent //= "\t";
    my $t = defined $trans ? "$indent\tTrans:\t$trans\n" : '';
    return "${indent}Sprite:\t{\n$indent\tTexture:\t$white\n$indent\tSourceRect:\t0\t$w\t0\t$h\n$t"
         . "$indent\tScale:\t1\t1\n$indent\tColor:\t$color\n$indent}\n";
}

sub holder {
    my ($key, $x, $y, $w, $h, $color) = @_;
    return "SpriteHolder:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n" . sprite($w, $h, $color) . "}\n";
}

sub label {
    my ($key, $x, $y, $w, $h, $text, $extra) = @_;
    $extra //= '';
    return "Label:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n\tText:\t{\n\t\t$text\n\t\tWidth:\t$w\n"
         . "$extra\t\tFont:\t0\n\t\tColor:\t1\t0.95\t0.85\t1\n\t}\n}\n";
}

sub button {
    my ($key, $x, $y, $w, $h, $caption, $captionY) = @_;
    return "Button:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tSound:\t{\n\t\tRollover:\tmain_menu_rollover\n"
         . "\t\tClick:\tmain_menu_smallclick\n\t}\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n"
         . sprite($w, $h, "0.42\t0.3\t0.15") . sprite($w, $h, "0.66\t0.48\t0.22") . sprite($w, $h, "0.22\t0.2\t0.18")
         . "\tText:\t{\n\t\tText:\t$caption\n\t\tTrans:\t0\t$captionY\n\t\tWidth:\t$w\n\t\tAlign:\ttaCenter\n"
         . "\t\tColor:\t1\t0.95\t0.85\t1\n\t}\n}\n";
}

sub frame {
    my ($key, $x, $y, $w, $h) = @_;
    my $s = "Sprite3x3Holder:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n";
    for my $ty (0, 16, 32) {
        for my $tx (0, 16, 32) {
            $s .= sprintf("\tSprite:\t{\n\t\tTexture:\t%s\n\t\tSourceRect:\t%d\t%d\t%d\t%d\n\t}\n", $atlas, $tx, $tx + 16, $ty,
                          $ty + 16);
        }
    }
    return $s . "}\n";
}

sub write_file {
    my ($path, $text) = @_;
    open(my $fh, '>', $path) or die "$path: $!";
    print $fh $text;
    close($fh);
}

my $board = "/* Panel 14: the job board, written by tools/make-hud-panels.pl. The code clones the row of\n"
          . "   profession 0 for every profession of the professions table into two columns and sizes the\n"
          . "   background and frame to them; row 0 (the adults without a profession) shows its count only. */\n"
          . "KeyName:\tPNL_JOBBOARD\nPosition:\t620\t120\nSize:\t681\t400\n";
$board .= frame('SP3_BACKGROUND', 6, 6, 670, 362);
$board .= "SpriteHolder:\t{\n\tKeyName:\tSPR_BACKGROUND\n\tPosition:\t14\t14\n\tSize:\t644\t358\n"
        . "\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t10\t654\t0\t358\n\t\tScale:\t1\t1\n"
        . "\t\tColor:\t0.14\t0.11\t0.08\n\t}\n}\n";
$board .= label('LAB_TITLE', 24, 16, 400, 24, "TextKN:\tCAP_JOB_BOARD");
$board .= button('BTN_CLOSE', 640, 14, 26, 26, 'x', 6);
$board .= "CheckBox:\t{\n\tKeyName:\tCHB_AUTO\n\tPosition:\t24\t44\n\tSize:\t24\t24\n\tButton:\t{\n"
        . "\t\tSound:\t{\n\t\t\tClick:\tmain_menu_smallclick\n\t\t}\n\t\tPosition:\t0\t0\n\t\tSize:\t24\t24\n"
        . sprite(24, 24, "0.42\t0.3\t0.15", "\t\t") . sprite(24, 24, "0.66\t0.48\t0.22", "\t\t") . "\t}\n"
        . "\t/* the check mark, shown while the box is checked */\n" . sprite(16, 16, "1\t0.95\t0.85", "\t", "4\t4")
        . "}\n";
$board .= label('LAB_AUTO', 54, 46, 300, 27, "Text:\t-");
$board .= holder('SPR_PROFESSION_WORKER_L', 207, 46, 32, 24, "0.55\t0.45\t0.3");
$board .= holder('SPR_PROFESSION_WORKER_R', 300, 46, 32, 24, "0.55\t0.45\t0.3");
$board .= "/* The row of profession 0, the prototype of every row */\n";
$board .= label('LAB_PROFESSION_0', 39, 75, 140, 24, "Text:\t-");
$board .= holder('SPR_PROFESSION_0', 214, 76, 70, 24, "0.22\t0.19\t0.14");
$board .= label('LAB_PROFESSION_NO_0', 214, 77, 70, 24, "Text:\t0", "\t\tAlign:\ttaCenter\n");
$board .= label('LAB_WORKER_NEEDED_0', 258, 76, 30, 24, "Text:\t0");
$board .= "EditBox:\t{\n\tKeyName:\tEDB_WORKER_QUANT_0\n\tType:\t1\n\tPosition:\t214\t77\n\tSize:\t36\t24\n\tTextSort:\t0\n"
        . sprite(1, 24, "0.22\t0.19\t0.14") . sprite(34, 24, "0.22\t0.19\t0.14") . sprite(1, 24, "0.22\t0.19\t0.14")
        . "\tText:\t{\n\t\tTrans:\t4\t2\n\t\tWidth:\t32\n\t\tFont:\t0\n\t\tColor:\t1\t1\t1\t1\n\t}\n"
        . sprite(1, 18, "0.22\t0.19\t0.14") . "}\n";
$board .= button('BTN_PROFESSION_DEC_0', 187, 76, 22, 22, '-', 4);
$board .= button('BTN_PROFESSION_INC_0', 299, 76, 22, 22, '+', 4);
write_file('Data/Panels/WND_JobBoard.pan', $board);

my $tip = "/* Panel 75: the tooltip, written by tools/make-hud-panels.pl. The composer builds its box of\n"
        . "   lines and pictures on this panel each time the hovered thing changes, sizes the frame to\n"
        . "   the box and places the panel beside the cursor; \"LAB_ClassHint_0\" is the prototype of the\n"
        . "   72 table labels. */\n"
        . "KeyName:\tPNL_TOOLTIP\nPosition:\t0\t0\nSize:\t400\t300\n";
$tip .= frame('SP3_BACKGROUND', 0, 0, 400, 300);
$tip .= label('LAB_ClassHint_0', 0, 0, 80, 22, "Text:\t-");
write_file('Data/Panels/MISC_Tooltip.pan', $tip);

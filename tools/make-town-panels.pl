#!/usr/bin/perl
# Writes Data/Panels/GAME_Panel09.pan (panel 9, the buildings-by-type list: ten buttons, one
# per basic production building type, and the highlight frame behind the chosen one),
# Data/Panels/WND_TownOverview.pan (panel 31, the town overview: title, the view button,
# the prototype lines of the overview that the code clones, the bonus list, the ten decree
# slots with their minus buttons, the influence line, the advisor and the reset button) and
# Data/Panels/GAME_Panel32.pan (panel 32, the decrees window: the four group captions, the
# prototype decree button with its price items that the code clones, the two scissor
# entries that clip the list area, and the list's slider). Run from the repository root:
# perl tools/make-town-panels.pl
use strict;
use warnings;
use File::Basename qw(dirname);
use lib dirname(__FILE__);
use PanelFiles qw(sprite holder frame);

my $white = 'MorvaData\\Textures\\White.dds';
my $atlas = 'MorvaData\\Textures\\GUI\\GuiAtlas.dds';
my $text  = "1\t0.95\t0.85\t1";

# A label; $caption is a "Text:" or "TextKN:" line, $extra more lines of its text block.
sub label {
    my ($key, $x, $y, $w, $h, $caption, $extra) = @_;
    $extra //= '';
    return "Label:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n\tText:\t{\n\t\t$caption\n\t\tWidth:\t$w\n"
         . "$extra\t\tFont:\t0\n\t\tColor:\t$text\n\t}\n}\n";
}

sub button {
    my ($key, $x, $y, $w, $h, $caption, $captionY) = @_;
    return "Button:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tSound:\t{\n\t\tRollover:\tmain_menu_rollover\n"
         . "\t\tClick:\tmain_menu_smallclick\n\t}\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n"
         . sprite($w, $h, "0.42\t0.3\t0.15") . sprite($w, $h, "0.66\t0.48\t0.22") . sprite($w, $h, "0.22\t0.2\t0.18")
         . "\tText:\t{\n\t\t$caption\n\t\tTrans:\t0\t$captionY\n\t\tWidth:\t$w\n\t\tAlign:\ttaCenter\n"
         . "\t\tColor:\t$text\n\t}\n}\n";
}

sub window_back {
    my ($w, $h) = @_;
    my ($iw, $ih) = ($w - 16, $h - 16);
    return frame('SP3_BACKGROUND', 0, 0, $w, $h)
         . "SpriteHolder:\t{\n\tKeyName:\tSPR_BACKGROUND\n\tPosition:\t8\t8\n\tSize:\t$iw\t$ih\n"
         . "\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t0\t$iw\t0\t$ih\n\t\tScale:\t1\t1\n"
         . "\t\tColor:\t0.14\t0.11\t0.08\n\t}\n}\n";
}

sub write_file {
    my ($path, $body) = @_;
    open(my $fh, '>', $path) or die "$path: $!";
    print $fh $body;
    close($fh);
}

# Panel 9.
my $list = "/* Panel 9: the buildings-by-type list, written by tools/make-town-panels.pl. One button per\n"
         . "   basic production building type; the frame behind a button marks the type being placed.\n"
         . "   It stands on top of the build menu bar, whose 58 units it leaves free. */\n"
         . "KeyName:\tPNL_GAME09\nSize:\t1020\t42\nAlignOffset:\t0\t-58\nAlign:\taBottomCenter\n";
$list .= holder('SPR_BACKGROUND', 0, 0, 1020, 42, "0.16\t0.12\t0.08");
$list .= holder('SPR_HIGHLIGHTS', 6, 2, 104, 38, "0.86\t0.7\t0.32");
my @types = (['BTN_WAREHOUSE', 'BL_WAREHOUSE'], ['BTN_GETHERER_SHELTER', 'BL_GATHERERS_SHELTER'],
             ['BTN_SAWMILL', 'BL_SAWMILL'], ['BTN_HUNTING_BLIND', 'BL_HUNTING_LODGE'], ['BTN_QUARRY', 'BL_QUARRY'],
             ['BTN_FISHERMANS_HUT', 'BL_FISHERMANS_HUT'], ['BTN_WORKSHOP', 'BL_TOOLSMITH'],
             ['BTN_FORESTER_HUT', 'BL_FORESTERS_HUT'], ['BTN_MINE', 'BL_MINE'], ['BTN_WINDMILL', 'BL_WINDMILL']);
for my $i (0 .. $#types) {
    $list .= button($types[$i][0], 10 + 100 * $i, 6, 96, 30, "TextKN:\t$types[$i][1]", 7);
}
write_file('Data/Panels/GAME_Panel09.pan', $list);

# Panel 31.
my $town = "/* Panel 31: the town overview, written by tools/make-town-panels.pl. The code places the\n"
         . "   controls, clones the overview lines from their \"_0\" prototypes, fills the bonus list\n"
         . "   and the decree slots and keeps the panel inside the screen at 1304 x 610. */\n"
         . "KeyName:\tPNL_TOWNOVERVIEW\nPosition:\t300\t200\nSize:\t1304\t610\n";
$town .= window_back(1304, 610);
$town .= holder('SPR_ADVISOR', 0, -42, 300, 370, "0.3\t0.24\t0.17");
$town .= label('LAB_TITLE', 330, 14, 500, 28, "Text:\t-");
$town .= button('BTN_CLOSE', 1268, 10, 26, 26, 'Text:	x', 6);
$town .= label('LAB_ADVISOR', 54, 340, 380, 26, "TextKN:\tCAP_Advisor");
$town .= label('LAB_ADVISOR_HINT', 54, 368, 380, 96, "Text:\t-");
$town .= label('LAB_DECREES', 110, 54, 300, 26, "TextKN:\tCAP_TownDecrees");
for my $k (0 .. 9) {
    $town .= button("BTN_DECREE_$k", 516, 90 + 37 * $k, 250, 32, "Text:\t+", 8);
    $town .= button("BTN_DECREE_MINUS_$k", 773, 93 + 37 * $k, 26, 26, "Text:\t-", 5);
}
$town .= button('BTN_RESET', 538, 525, 210, 30, "TextKN:\tCAP_Reset", 6);
$town .= button('BTN_ACCEPT', 760, 525, 30, 30, "Text:\tOK", 6);
$town .= holder('SPR_INFLUENCE_BCKG_0', 476, 477, 330, 36, "0.22\t0.19\t0.14");
$town .= label('LAB_CAP_INFLUENCE', 657, 480, 170, 28, "TextKN:\tinfluence",
               "\t\tTrans:\t-172\t0\n\t\tAlign:\ttaRight\n");
$town .= holder('SPR_INFLUENCE_ICON', 660, 474, 28, 28, "0.55\t0.62\t0.9");
$town .= label('LAB_CAP_INFLUENCE_VAL', 692, 480, 100, 28, "Text:\t0/0");
$town .= button('BTN_OVERVIEW', 907, 90, 200, 30, "Text:\t-", 6);
$town .= label('LAB_OVERVIEW_NAME_0', 842, 140, 360, 26, "Text:\t-");
$town .= label('LAB_OVERVIEW_VAL_0', 1217, 140, 70, 26, "Text:\t0");
$town .= label('LAB_NO_BONUS', 842, 140, 440, 26, "TextKN:\tCAP_NoDecreeBonus");
$town .= "ListBox:\t{\n\tKeyName:\tLSB_BONUSES\n\tPosition:\t842\t136\n\tSize:\t440\t330\n\tListCellNo:\t11\n"
       . "\tListCellOffset:\t30\n\tListCell:\t{\n\t\tSize:\t440\t30\n\t\tStaticSprite:\t{\n\t\t\tTexture:\t$white\n"
       . "\t\t\tSourceRect:\t0\t440\t0\t28\n\t\t\tScale:\t1\t1\n\t\t\tColor:\t0.18\t0.14\t0.1\n\t\t}\n"
       . "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t8\t6\n\t\t\tWidth:\t320\n\t\t}\n"
       . "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t336\t6\n\t\t\tWidth:\t96\n\t\t}\n\t}\n"
       . "\tListCell:\t{\n\t\tSize:\t440\t30\n\t\tStaticSprite:\t{\n\t\t\tTexture:\t$white\n"
       . "\t\t\tSourceRect:\t0\t440\t0\t28\n\t\t\tScale:\t1\t1\n\t\t\tColor:\t0.36\t0.26\t0.14\n\t\t}\n\t}\n"
       . "\tListCell:\t{\n\t\tSize:\t440\t30\n\t\tStaticSprite:\t{\n\t\t\tTexture:\t$white\n"
       . "\t\t\tSourceRect:\t0\t440\t0\t28\n\t\t\tScale:\t1\t1\n\t\t\tColor:\t0.5\t0.36\t0.16\n\t\t}\n\t}\n}\n";
write_file('Data/Panels/WND_TownOverview.pan', $town);

# Panel 32.
my $decrees = "/* Panel 32: the decrees window, written by tools/make-town-panels.pl. BTN_CLOSE is the\n"
            . "   panel's first button and BTN_DECREE_0 its second and last: the code clones the decree\n"
            . "   button and its price items once per decree of the catalogue into four group columns.\n"
            . "   The first scissor entry clips the list area (95 to 612 below the top), the second\n"
            . "   gives the whole screen back after the list. */\n"
            . "KeyName:\tPNL_GAME32\nPosition:\t390\t180\nSize:\t1132\t708\n";
$decrees .= window_back(1132, 708);
$decrees .= label('LAB_TITLE', 24, 16, 500, 28, "TextKN:\tCAP_DecreeCatalogue");
$decrees .= button('BTN_CLOSE', 1096, 10, 26, 26, 'Text:	x', 6);
my @groups = ('GROUP_ECONOMY_CAP', 'GROUP_FAITH_CAP', 'GROUP_ORDER_CAP', 'GROUP_LEARNING_CAP');
for my $n (0 .. 3) {
    my $x = 31 + 264 * $n;
    $decrees .= holder("SPR_CAPTION_$n", $x, 56, 28, 28, "0.86\t0.7\t0.32");
    $decrees .= label("LAB_CAPTION_$n", $x + 36, 57, 200, 28, "TextKN:\t$groups[$n]");
}
$decrees .= "Scissor:\t{\n\tRect:\t0\t95\t1132\t612\n}\n";
$decrees .= button('BTN_DECREE_0', 31, 101, 196, 96, "Text:\t-", 14);
$decrees .= holder('SPR_INFLUENCE_0', 74, 158, 22, 22, "0.55\t0.62\t0.9");
$decrees .= label('LAB_INFLUENCE_PRICE_0', 101, 162, 30, 24, "Text:\t0");
$decrees .= label('LAB_COINS_PRICE_0', 131, 162, 120, 24, "Text:\t0");
$decrees .= "Scissor:\t{\n}\n";
$decrees .= "Slider:\t{\n\tKeyName:\tSLD_DECREE_BAR\n\tHorizontal:\t0\n\tPosition:\t1100\t95\n\tSize:\t16\t517\n"
          . "\tSliderWidth:\t16\n\tButton:\t{\n\t\tPosition:\t0\t0\n\t\tSize:\t16\t24\n"
          . sprite(16, 24, "0.66\t0.48\t0.22", "\t\t") . "\t}\n}\n";
write_file('Data/Panels/GAME_Panel32.pan', $decrees);

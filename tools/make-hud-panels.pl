#!/usr/bin/perl
# Writes Data/Panels/WND_JobBoard.pan (panel 14, the job board: the prototype row that the
# code clones for every profession, the automatic-jobs check box, close button, background
# and frame) and Data/Panels/MISC_Tooltip.pan (panel 75, the tooltip: its frame and the
# prototype of the table labels) and Data/Panels/WND_Stock.pan (panel 17, the stock window:
# its list, summary lines, cap and lock controls, graph radios and the prototypes of the
# graph's bars and month labels, which the code clones and places) and Data/Panels/HUD_TopBar.pan
# (panel 3, the top bar: the town name, date, month bar, population, happiness, influence and
# the prototypes of the sixteen category slots, which the code clones) and Data/Panels/GAME_Panel15.pan
# (panel 15, the statistics window: its four tabs, the resident list with its filters and
# details, the graph's controls and the ten social-issue rows) and Data/Panels/WND_Research.pan
# (panel 29, the research window: the panorama behind the tree, the prototypes of a research's
# box, bar, labels and queue badge and of the connector pieces, which the code clones, the
# slider and the two scissor entries). Run from the repository root: perl tools/make-hud-panels.pl
use strict;
use warnings;
use File::Basename qw(dirname);
use lib dirname(__FILE__);
use PanelFiles qw(sprite holder frame);

# A control that asks for the tooltip of the given kind: its hint lines after its size.
sub with_hint {
    my ($control, $kind) = @_;
    $control =~ s/(\tSize:\t[^\n]*\n)/$1\tHintSort:\t$kind\n\tHintVal:\t0\n/;
    return $control;
}

my $white = 'MorvaData\\Textures\\White.dds';
my $atlas = 'MorvaData\\Textures\\GUI\\GuiAtlas.dds';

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

sub checkbox {
    my ($key, $x, $y) = @_;
    return "CheckBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t24\t24\n\tButton:\t{\n"
         . "\t\tSound:\t{\n\t\t\tClick:\tmain_menu_smallclick\n\t\t}\n\t\tPosition:\t0\t0\n\t\tSize:\t24\t24\n"
         . sprite(24, 24, "0.42\t0.3\t0.15", "\t\t") . sprite(24, 24, "0.66\t0.48\t0.22", "\t\t") . "\t}\n"
         . "\t/* the check mark, shown while the box is checked */\n" . sprite(16, 16, "1\t0.95\t0.85", "\t", "4\t4")
         . "}\n";
}

sub radio {
    my ($key, $x, $y, $caption) = @_;
    return "RadioButton:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tGroopIndex:\t1\n\tPosition:\t$x\t$y\n\tSize:\t48\t26\n"
         . "\tButton:\t{\n\t\tPosition:\t0\t0\n\t\tSize:\t48\t26\n\t\tSound:\t{\n\t\t\tClick:\tmain_menu_smallclick\n\t\t}\n\t}\n"
         . sprite(48, 26, "0.22\t0.2\t0.18") . sprite(48, 26, "0.66\t0.48\t0.22")
         . "\tText:\t{\n\t\tText:\t$caption\n\t\tTrans:\t0\t4\n\t\tWidth:\t48\n\t\tAlign:\ttaCenter\n"
         . "\t\tColor:\t1\t0.95\t0.85\t1\n\t}\n}\n";
}

# The row layouts of a list box $w wide with rows of 30: the normal, hovered ("ROLLOVER") and
# chosen ("SELECT") row each draw their background and then the same cells, so that every
# row shows its icon and texts whatever its look.
sub list_cell {
    my ($w, $cells) = @_;
    my $s = "\tListCell:\t{\n";
    for my $look (['', "0.18\t0.14\t0.1"], ['ROLLOVER', "0.36\t0.26\t0.14"], ['SELECT', "0.5\t0.36\t0.16"]) {
        my ($sort, $color) = @$look;
        $s .= "\t\tSort:\t$sort\n" if $sort;
        $s .= "\t\tSize:\t$w\t30\n\t\tStaticSprite:\t{\n\t\t\tTexture:\t$white\n\t\t\tSourceRect:\t0\t$w\t0\t28\n"
            . "\t\t\tScale:\t1\t1\n\t\t\tColor:\t$color\n\t\t}\n" . $cells;
    }
    return $s . "\t}\n";
}

my $icons = 'Data\\Textures\\GUI\\ResourceIcons.dds';
my $issues = 'Data\\Textures\\GUI\\IssueIcons.dds';
my $residents = 'Data\\Textures\\GUI\\ResidentIcons.dds';
my $categories = 'Data\\Textures\\GUI\\CategoryIcons.dds';
my $big_icons = 'Data\\Textures\\GUI\\BigResourceIcons.dds';

# A sprite holder of the 20 x 20 icon of social issue $issue (a row of the social issues
# table; row 10 is the overall happiness), cut from the issue icons.
sub issue_icon {
    my ($key, $x, $y, $issue) = @_;
    my ($left, $right) = (24 * $issue + 2, 24 * $issue + 22);
    return "SpriteHolder:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t20\t20\n\tSprite:\t{\n\t\tTexture:\t$issues\n"
         . "\t\tSourceRect:\t$left\t$right\t2\t22\n\t\tScale:\t1\t1\n\t\tColor:\t1\t1\t0.84\n\t}\n}\n";
}
my $cells = 'Data\\Textures\\GUI\\StockCells.dds';
my $stock = "/* Panel 17: the stock window, written by tools/make-hud-panels.pl. The list's rows carry five\n"
          . "   cells: the resource icon, the lock marker (cut from the stock cells), name, quantity and\n"
          . "   price. The code places the detail controls, clones the graph's bars and month labels\n"
          . "   from their \"_0\" prototypes and keeps the panel inside the screen at 911 x 455. */\n"
          . "KeyName:\tPNL_STOCK\nPosition:\t500\t200\nSize:\t911\t480\n";
$stock .= frame('SP3_BACKGROUND', 0, 0, 911, 480);
$stock .= "SpriteHolder:\t{\n\tKeyName:\tSPR_BACKGROUND\n\tPosition:\t8\t8\n\tSize:\t895\t464\n"
        . "\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t0\t895\t0\t464\n\t\tScale:\t1\t1\n"
        . "\t\tColor:\t0.14\t0.11\t0.08\n\t}\n}\n";
$stock .= label('LAB_TITLE', 20, 14, 300, 24, "TextKN:\tCAP_STOCK");
$stock .= button('BTN_CLOSE', 875, 10, 26, 26, 'x', 6);
$stock .= label('LAB_ITEM_LIST_NAME', 52, 48, 200, 24, "TextKN:\tCAP_Resources");
$stock .= label('LAB_ITEM_LIST_QUANTITY', 262, 48, 100, 24, "TextKN:\tCAP_Quantity");
$stock .= label('LAB_ITEM_LIST_PRICE', 372, 48, 90, 24, "TextKN:\tprice");
$stock .= "ListBox:\t{\n\tKeyName:\tLSB_STOCK\n\tPosition:\t16\t76\n\tSize:\t450\t330\n\tListCellNo:\t11\n"
        . "\tListCellOffset:\t30\n\tScrollBarShowOnlyIfNeeded:\t1\n\tScrollBar:\t{\n\t\tPosition:\t452\t0\n"
        . "\t\tSize:\t16\t330\n\t\tSliderWidth:\t16\n";
for my $h (16, 16, 12) {
    $stock .= "\t\tButton:\t{\n\t\t\tSize:\t16\t$h\n" . sprite(16, $h, "0.66\t0.48\t0.22", "\t\t\t") . "\t\t}\n";
}
$stock .= "\t}\n" . list_cell(450, "\t\tSprite:\t{\n\t\t\tTexture:\t$icons\n\t\t\tSourceRect:\t0\t24\t0\t24\n\t\t\tTrans:\t4\t2\n\t\t\tScale:\t1\t1\n\t\t}\n"
        . "\t\tSprite:\t{\n\t\t\tTexture:\t$cells\n\t\t\tSourceRect:\t2\t3\t2\t3\n\t\t\tTrans:\t8\t2\n\t\t\tScale:\t1\t1\n\t\t}\n"
        . "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t36\t6\n\t\t\tWidth:\t200\n\t\t}\n"
        . "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t246\t6\n\t\t\tWidth:\t100\n\t\t}\n"
        . "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t356\t6\n\t\t\tWidth:\t90\n\t\t}\n") . "}\n";
$stock .= label('LAB_COIN_NAME', 20, 414, 200, 24, "Text:\t-");
$stock .= label('LAB_COIN_NO', 220, 414, 60, 24, "Text:\t-");
$stock .= label('LAB_CAPTION_CAPACITY', 20, 442, 260, 24, "Text:\t-");
$stock .= label('LAB_FOOD', 290, 414, 180, 24, "Text:\t-");
$stock .= "SpriteHolder:\t{\n\tKeyName:\tSPR_BIG_ICON\n\tPosition:\t488\t104\n\tSize:\t64\t64\n"
        . "\tSprite:\t{\n\t\tTexture:\t$big_icons\n\t\tSourceRect:\t0\t128\t0\t128\n\t\tScale:\t0.5\t0.5\n\t}\n}\n";
$stock .= label('LAB_ITEM_NAME', 574, 86, 260, 24, "Text:\t-");
$stock .= label('LAB_ITEM_QUANTITY', 574, 118, 260, 24, "Text:\t-");
$stock .= holder('SPR_ITEM_CAP_BACK', 494, 154, 356, 30, "0.22\t0.19\t0.14");
$stock .= label('LAB_ITEM_CAP', 574, 156, 130, 24, "Text:\t-");
$stock .= "EditBox:\t{\n\tKeyName:\tEDB_LIMIT\n\tType:\t1\n\tPosition:\t741\t156\n\tSize:\t80\t24\n\tTextSort:\t0\n"
        . sprite(1, 24, "0.3\t0.25\t0.18") . sprite(78, 24, "0.3\t0.25\t0.18") . sprite(1, 24, "0.3\t0.25\t0.18")
        . "\tText:\t{\n\t\tTrans:\t4\t2\n\t\tWidth:\t76\n\t\tFont:\t0\n\t\tColor:\t1\t1\t1\t1\n\t}\n"
        . sprite(1, 18, "1\t1\t1") . "}\n";
$stock .= button('BTN_LIMIT_MINUS', 715, 156, 22, 22, '-', 4);
$stock .= button('BTN_LIMIT_PLUS', 825, 156, 22, 22, '+', 4);
$stock .= checkbox('CHB_RESOURCE_LOOCK', 853, 157);
$stock .= holder('SPR_GRAPH_BACKGROUND', 481, 261, 366, 160, "0.1\t0.08\t0.06");
$stock .= label('LAB_STATS_A', 480, 230, 200, 24, "Text:\t-");
$stock .= label('LAB_STATS_B', 848, 230, 200, 24, "Text:\t-", "\t\tAlign:\ttaRight\n");
$stock .= "SpriteHolder:\t{\n\tKeyName:\tSPR_GRAPH_IN_BAR_0\n\tPosition:\t487\t353\n\tSize:\t25\t60\n"
        . "\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t0\t1\t0\t1\n\t\tScale:\t25\t60\n"
        . "\t\tColor:\t0.86\t0.7\t0.32\n\t}\n}\n";
$stock .= "SpriteHolder:\t{\n\tKeyName:\tSPR_GRAPH_OUT_BAR_0\n\tPosition:\t500\t353\n\tSize:\t13\t60\n"
        . "\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t0\t1\t0\t1\n\t\tScale:\t13\t60\n"
        . "\t\tColor:\t0.55\t0.3\t0.2\n\t}\n}\n";
$stock .= label('LAB_GRAPH_MONTH_0', 485, 414, 28, 20, "Text:\t1");
$stock .= radio('RBT_GRAPH_SORT_A', 853, 261, 'A');
$stock .= radio('RBT_GRAPH_SORT_B', 853, 292, 'B');
$stock .= radio('RBT_GRAPH_SORT_C', 853, 323, 'C');
$stock .= radio('RBT_GRAPH_SORT_D', 853, 354, 'D');
$stock .= button('BTN_GRAPH_YEAR_MINUS', 480, 445, 26, 26, '<', 4);
$stock .= label('LAB_GRAPH_OYEAR', 585, 444, 160, 24, "Text:\t-");
$stock .= button('BTN_GRAPH_YEAR_PLUS', 821, 445, 26, 26, '>', 4);
write_file('Data/Panels/WND_Stock.pan', $stock);

my $top = "/* Panel 3: the top bar, written by tools/make-hud-panels.pl. The code clones the slot of\n"
        . "   category 0 (icon and amount) into sixteen slots of four rows and scales the month bar,\n"
        . "   a single texel, to the days run in the month. */\n"
        . "KeyName:\tPNL_TOPBAR\nPosition:\t716\t0\nSize:\t488\t247\n";
$top .= frame('SP3_BACKGROUND', 0, 0, 488, 247);
$top .= "SpriteHolder:\t{\n\tKeyName:\tSPR_BACKGROUND\n\tPosition:\t8\t8\n\tSize:\t472\t231\n"
      . "\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t0\t472\t0\t231\n\t\tScale:\t1\t1\n"
      . "\t\tColor:\t0.14\t0.11\t0.08\n\t}\n}\n";
$top .= label('LAB_TITLE', 41, 10, 300, 32, "Text:\t-");
$top .= button('BTN_CLOSE', 452, 10, 26, 26, 'x', 6);
$top .= label('LAB_DATE', 41, 38, 400, 24, "Text:\t-");
$top .= "SpriteHolder:\t{\n\tKeyName:\tSPR_DAY_PROGRESS_BACK\n\tPosition:\t41\t62\n\tSize:\t406\t20\n"
      . "\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t0\t406\t0\t20\n\t\tScale:\t1\t1\n"
      . "\t\tColor:\t0.22\t0.19\t0.14\n\t}\n}\n";
$top .= "SpriteHolder:\t{\n\tKeyName:\tSPR_DAY_PROGRESS\n\tPosition:\t41\t62\n\tSize:\t406\t20\n"
      . "\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t0\t1\t0\t1\n\t\tScale:\t0\t20\n"
      . "\t\tColor:\t0.86\t0.7\t0.32\n\t}\n}\n";
$top .= "SpriteHolder:\t{\n\tKeyName:\tSPR_RESOURCE_0\n\tPosition:\t43\t90\n\tSize:\t24\t24\n"
      . "\tSprite:\t{\n\t\tTexture:\t$categories\n\t\tSourceRect:\t0\t24\t0\t24\n\t\tScale:\t1\t1\n\t}\n}\n";
$top .= label('LAB_RESOURCE_0', 69, 88, 70, 24, "Text:\t0");
$top .= with_hint(label('LAB_CITIZEN', 41, 212, 150, 24, "Text:\t-"), 26);
$top .= issue_icon('SPR_HAPPINESS', 202, 214, 10);
$top .= label('LAB_HAPPINESS', 228, 212, 60, 24, "Text:\t-");
$top .= with_hint(label('LAB_INFLUENCE_POINT', 300, 212, 80, 24, "Text:\t-"), 46);
# The stock window's opener: the crate of the category icons, drawn at 28 x 28.
$top .= with_hint("SpriteHolder:\t{\n\tKeyName:\tSPR_OPENSTOCK\n\tPosition:\t420\t210\n\tSize:\t28\t28\n"
                  . "\tSprite:\t{\n\t\tTexture:\t$categories\n\t\tSourceRect:\t27\t45\t28\t46\n\t\tScale:\t1.5555556\t1.5555556\n\t}\n}\n", 50);
$top .= label('LAB_WEATHER', 300, 38, 140, 24, "Text:\t-");
write_file('Data/Panels/HUD_TopBar.pan', $top);

sub grouped_radio {
    my ($key, $group, $x, $y, $w, $caption) = @_;
    return "RadioButton:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tGroopIndex:\t$group\n\tPosition:\t$x\t$y\n\tSize:\t$w\t30\n"
         . "\tButton:\t{\n\t\tPosition:\t0\t0\n\t\tSize:\t$w\t30\n\t\tSound:\t{\n\t\t\tClick:\tmain_menu_smallclick\n\t\t}\n\t}\n"
         . sprite($w, 30, "0.22\t0.2\t0.18") . sprite($w, 30, "0.66\t0.48\t0.22")
         . "\tText:\t{\n\t\t$caption\n\t\tTrans:\t0\t6\n\t\tWidth:\t$w\n\t\tAlign:\ttaCenter\n"
         . "\t\tColor:\t1\t0.95\t0.85\t1\n\t}\n}\n";
}

my $stats = "/* Panel 15: the statistics window, written by tools/make-hud-panels.pl. The code places the\n"
          . "   tabs, the details and the graph's controls, clones the bars and month labels from their\n"
          . "   \"_0\" prototypes and shows each tab's controls. */\n"
          . "KeyName:\tPNL_STATISTICS\nPosition:\t500\t200\nSize:\t902\t484\n";
$stats .= frame('SP3_BACKGROUND', 0, 0, 902, 484);
$stats .= "SpriteHolder:\t{\n\tKeyName:\tSPR_BACKGROUND\n\tPosition:\t8\t8\n\tSize:\t886\t468\n"
        . "\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t0\t886\t0\t468\n\t\tScale:\t1\t1\n"
        . "\t\tColor:\t0.14\t0.11\t0.08\n\t}\n}\n";
$stats .= button('BTN_CLOSE', 866, 10, 26, 26, 'x', 6);
$stats .= button('BTN_HELP', 836, 10, 26, 26, '?', 6);
$stats .= grouped_radio('RBT_RESIDENTS', 1, 23, 43, 200, "TextKN:\tCAP_Residents");
$stats .= grouped_radio('RBT_DEMOGRAPHY_GROWTH', 1, 243, 43, 200, "TextKN:\tCAP_Growth");
$stats .= grouped_radio('RBT_DEMOGRAPHY_TAXES', 1, 463, 43, 200, "TextKN:\tCAP_Taxes");
$stats .= grouped_radio('RBT_DEMOGRAPHY_CLASS', 1, 683, 43, 200, "TextKN:\tCAP_Class");
$stats .= holder('SPR_LIST_HEADER_BACK', 23, 80, 400, 26, "0.22\t0.19\t0.14");
$stats .= label('LAB_LIST_NAME', 60, 82, 200, 24, "TextKN:\tCAP_Name");
$stats .= label('LAB_LIST_AGE', 330, 82, 80, 24, "TextKN:\tage");
$stats .= "ListBox:\t{\n\tKeyName:\tLSB_RESIDENTS\n\tPosition:\t23\t110\n\tSize:\t400\t300\n\tListCellNo:\t10\n"
         . "\tListCellOffset:\t30\n"
         . list_cell(400, "\t\tSprite:\t{\n\t\t\tTexture:\t$residents\n\t\t\tSourceRect:\t0\t22\t0\t24\n\t\t\tTrans:\t4\t2\n\t\t\tScale:\t1\t1\n\t\t}\n"
         . "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t37\t6\n\t\t\tWidth:\t260\n\t\t}\n"
         . "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t307\t6\n\t\t\tWidth:\t80\n\t\t}\n") . "}\n";
my $fx = 23;
for my $box ('A', 'B', 'C', 'D') {
    $stats .= checkbox("CHB_PEOPLE_SORT_$box", $fx, 420);
    $fx += 100;
}
$stats .= holder('SPR_DATA_BACK', 448, 90, 430, 300, "0.2\t0.16\t0.12");
for my $key (qw(LAB_NAME LAB_AGE LAB_GENDER LAB_PROFESSION LAB_CLASS LAB_HAPPINESS LAB_EFFICIENCY LAB_PREGNANT
                LAB_SPOUSE LAB_CHILDREN)) {
    $stats .= label($key, 458, 96, 400, 24, "Text:\t-");
}
$stats .= holder('SPR_GRAPH_BACKGROUND', 327, 107, 550, 300, "0.1\t0.08\t0.06");
$stats .= label('LAB_GRAPH_YEAR', 560, 440, 160, 24, "Text:\t-");
$stats .= label('LAB_STATS_A', 333, 80, 260, 24, "Text:\t-");
$stats .= label('LAB_STATS_B', 600, 80, 260, 24, "Text:\t-");
$stats .= label('LAB_CLASS_CAP', 46, 77, 220, 24, "TextKN:\tclass");
$stats .= label('LAB_SI_CAP', 46, 275, 270, 24, "Text:\t-");
$stats .= button('BTN_GRAPH_YEAR_MINUS', 326, 435, 26, 26, '<', 4);
$stats .= button('BTN_GRAPH_YEAR_PLUS', 851, 435, 26, 26, '>', 4);
my @classes = qw(CLASS_PEASANT_PLURAL CLASS_LABORER_PLURAL CLASS_MERCHANT_PLURAL CLASS_GENTRY_PLURAL);
for my $k (0 .. 3) {
    $stats .= grouped_radio("RBT_CLASS_$k", 2, 46, 107 + 41 * $k, 220, "TextKN:\t$classes[$k]");
}
for my $k (0 .. 3) {
    $stats .= grouped_radio("RBT_POPULATION_$k", 2, 46, 305 + 41 * $k, 220, "TextKN:\tCAP_POPULATION_$k");
}
$stats .= "SpriteHolder:\t{\n\tKeyName:\tSPR_GRAPH_IN_BAR_0\n\tPosition:\t315\t353\n\tSize:\t43\t50\n"
        . "\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t0\t1\t0\t1\n\t\tScale:\t43\t50\n"
        . "\t\tColor:\t0.86\t0.7\t0.32\n\t}\n}\n";
$stats .= "SpriteHolder:\t{\n\tKeyName:\tSPR_GRAPH_OUT_BAR_0\n\tPosition:\t346\t353\n\tSize:\t13\t50\n"
        . "\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t0\t1\t0\t1\n\t\tScale:\t13\t50\n"
        . "\t\tColor:\t0.55\t0.3\t0.2\n\t}\n}\n";
$stats .= label('LAB_GRAPH_MONTH_0', 313, 404, 40, 20, "Text:\t1");
$stats .= holder('SPR_SENTIMENT_SELECT', 36, 306, 66, 36, "0.86\t0.7\t0.32");
for my $i (0 .. 9) {
    $stats .= holder("SPR_SENTIMENT_BCKG_$i", 36, 307, 66, 34, "0.22\t0.19\t0.14");
    $stats .= issue_icon("SPR_SENTIMENT_$i", 42, 314, $i);
    $stats .= label("LAB_SENTIMENT_$i", 63, 310, 36, 24, "Text:\t--");
}
$stats .= holder('SPR_PEOPLE_NO_BACK', 46, 300, 240, 30, "0.22\t0.19\t0.14");
$stats .= label('LAB_PEOPLE_NO_CAP', 50, 303, 160, 24, "Text:\t-");
$stats .= label('LAB_PEOPLE_NO', 220, 303, 60, 24, "Text:\t-");
$stats .= holder('SPR_TAX_BACK', 46, 340, 240, 60, "0.22\t0.19\t0.14");
$stats .= label('LAB_TAX_CAP', 50, 343, 230, 24, "Text:\t-");
$stats .= label('LAB_TAX', 50, 371, 230, 24, "Text:\t-");
write_file('Data/Panels/GAME_Panel15.pan', $stats);

sub edit_box {
    my ($key, $x, $y, $w) = @_;
    my $inner = $w - 2;
    my $text = $w - 4;
    return "EditBox:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tPosition:\t$x\t$y\n\tSize:\t$w\t24\n\tTextSort:\t0\n"
         . sprite(1, 24, "0.3\t0.25\t0.18") . sprite($inner, 24, "0.3\t0.25\t0.18") . sprite(1, 24, "0.3\t0.25\t0.18")
         . "\tText:\t{\n\t\tTrans:\t4\t2\n\t\tWidth:\t$text\n\t\tFont:\t0\n\t\tColor:\t1\t1\t1\t1\n\t}\n"
         . sprite(1, 18, "1\t1\t1") . "}\n";
}

sub keyed_button {
    my ($key, $x, $y, $w, $h, $textKey) = @_;
    return "Button:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tSound:\t{\n\t\tRollover:\tmain_menu_rollover\n"
         . "\t\tClick:\tmain_menu_smallclick\n\t}\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n"
         . sprite($w, $h, "0.42\t0.3\t0.15") . sprite($w, $h, "0.66\t0.48\t0.22") . sprite($w, $h, "0.22\t0.2\t0.18")
         . "\tText:\t{\n\t\tTextKN:\t$textKey\n\t\tTrans:\t0\t8\n\t\tWidth:\t$w\n\t\tAlign:\ttaCenter\n"
         . "\t\tColor:\t1\t0.95\t0.85\t1\n\t}\n}\n";
}

sub icon_holder {
    my ($key, $x, $y) = @_;
    return "SpriteHolder:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t24\t24\n"
         . "\tSprite:\t{\n\t\tTexture:\t$icons\n\t\tSourceRect:\t0\t24\t0\t24\n\t\tScale:\t1\t1\n\t}\n}\n";
}

my $trade = "/* Panel 28: the trade window, written by tools/make-hud-panels.pl. Its two tabs share the\n"
          . "   headers; the \"_0\" controls are row 0 of the sell/buy list and of the deal rows, which the\n"
          . "   code clones into twelve rows each and places, as it places the totals and the deal lines. */\n"
          . "KeyName:\tPNL_TRADE\nPosition:\t400\t120\nSize:\t746\t687\n";
$trade .= frame('SP3_BACKGROUND', 0, 0, 746, 687);
$trade .= "SpriteHolder:\t{\n\tKeyName:\tSPR_BACKGROUND\n\tPosition:\t8\t8\n\tSize:\t730\t671\n"
        . "\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t0\t730\t0\t671\n\t\tScale:\t1\t1\n"
        . "\t\tColor:\t0.14\t0.11\t0.08\n\t}\n}\n";
$trade .= label('LAB_TITLE', 24, 12, 300, 24, "TextKN:\tCAP_TRADE");
$trade .= button('BTN_CLOSE', 710, 10, 26, 26, 'x', 6);
$trade .= grouped_radio('RBT_SELL_BUY', 1, 23, 43, 200, "TextKN:\tCAP_SellBuy");
$trade .= grouped_radio('RBT_TRADE_DEALS', 1, 243, 43, 200, "TextKN:\tCAP_TradeDeals");
$trade .= label('LAB_COIN_NO', 32, 74, 300, 24, "Text:\t-");
$trade .= holder('SPR_HEADER_BACK', 23, 102, 680, 28, "0.22\t0.19\t0.14");
$trade .= label('LAB_ITEM_NAME', 32, 105, 200, 24, "TextKN:\tCAP_Resources");
$trade .= label('LAB_ITEM_QUANTITY', 247, 105, 120, 24, "TextKN:\tCAP_Quantity");
$trade .= label('LAB_ITEM_PRICE', 377, 105, 90, 24, "TextKN:\tprice");
$trade .= label('LAB_ITEM_FEE', 476, 105, 70, 24, "TextKN:\tfee");
$trade .= label('LAB_ITEM_BUY_SELL', 581, 105, 110, 24, "TextKN:\tbuySell");
for my $k (0 .. 5) {
    $trade .= holder("SPR_LIST_BACK_$k", 23, 165 + 56 * $k, 680, 28, "0.18\t0.14\t0.1");
}
$trade .= "Slider:\t{\n\tKeyName:\tSLD_ITEM_BAR\n\tPosition:\t703\t137\n\tSize:\t12\t336\n\tSliderWidth:\t16\n"
        . "\tButton:\t{\n\t\tPosition:\t0\t0\n\t\tSize:\t12\t16\n" . sprite(12, 16, "0.66\t0.48\t0.22", "\t\t") . "\t}\n}\n";
$trade .= "/* Row 0 of the sell/buy list */\n";
$trade .= icon_holder('SPR_ITEM_ICON_0', 34, 139);
$trade .= holder('SPR_BAN_ICON_0', 220, 139, 20, 20, "0.8\t0.15\t0.1");
$trade .= label('LAB_ITEM_NAME_0', 64, 137, 150, 24, "Text:\t-");
$trade .= label('LAB_ITEM_QUANTITY_0', 248, 137, 100, 24, "Text:\t-");
$trade .= label('LAB_ITEM_PRICE_0', 378, 137, 80, 24, "Text:\t-");
$trade .= label('LAB_ITEM_FEE_0', 476, 137, 70, 24, "Text:\t-");
$trade .= edit_box('EDB_QUANTITY_0', 582, 136, 80);
$trade .= button('BTN_LIMIT_PLUS_0', 556, 136, 22, 22, '+', 4);
$trade .= button('BTN_LIMIT_MINUS_0', 667, 136, 22, 22, '-', 4);
$trade .= "/* Row 0 of the deals */\n";
$trade .= icon_holder('SPR_AUTOTRADE_ITEM_ICON_0', 34, 139);
$trade .= holder('SPR_AUTOTRADE_BAN_ICON_0', 220, 139, 20, 20, "0.8\t0.15\t0.1");
$trade .= label('LAB_AUTOTRADE_ITEM_NAME_0', 64, 137, 150, 24, "Text:\t-");
$trade .= label('LAB_AUTOTRADE_ITEM_QUANTITY_0', 248, 137, 100, 24, "Text:\t-");
$trade .= label('LAB_AUTOTRADE_ITEM_PRICE_0', 378, 137, 80, 24, "Text:\t-");
$trade .= label('LAB_AUTOTRADE_ITEM_FEE_0', 476, 137, 70, 24, "Text:\t-");
$trade .= edit_box('EDB_AUTOTRADE_QUANTITY_0', 582, 136, 80);
$trade .= button('BTN_AUTOTRADE_LIMIT_PLUS_0', 556, 136, 22, 22, '+', 4);
$trade .= button('BTN_AUTOTRADE_LIMIT_MINUS_0', 667, 136, 22, 22, '-', 4);
my $modes = 'Data\\Textures\\GUI\\TradeModeCells.dds';
$trade .= "Button:\t{\n\tKeyName:\tBTN_AUTOTRADE_SORT_0\n\tType:\t1\n\tSound:\t{\n\t\tClick:\tmain_menu_smallclick\n\t}\n"
        . "\tPosition:\t694\t136\n\tSize:\t28\t29\n";
for my $left (378, 406, 378) {
    my $right = $left + 28;
    $trade .= "\tSprite:\t{\n\t\tTexture:\t$modes\n\t\tSourceRect:\t$left\t$right\t510\t539\n\t\tScale:\t1\t1\n\t}\n";
}
$trade .= "}\n";
$trade .= button('BTN_AUTOTRADE_DROPDOWN_0', 64, 142, 150, 20, '...', 2);
$trade .= label('LAB_TRADE_QUANTITY_TOTAL', 34, 481, 300, 24, "Text:\t-");
$trade .= label('LAB_TRADE_DEAL_NO', 34, 481, 300, 24, "Text:\t-");
$trade .= label('LAB_TRADE_DEAL_CAP', 34, 509, 300, 24, "Text:\t-");
$trade .= label('LAB_TRADE_DEAL_PERIOD', 34, 537, 300, 24, "Text:\t-");
$trade .= label('LAB_TRADE_BUY', 525, 481, 160, 24, "TextKN:\tCAP_TradeBuy");
$trade .= label('LAB_TRADE_BUY_VAL', 694, 481, 50, 24, "Text:\t0");
$trade .= label('LAB_TRADE_SELL', 525, 509, 160, 24, "TextKN:\tCAP_TradeSell");
$trade .= label('LAB_TRADE_SELL_VAL', 694, 509, 50, 24, "Text:\t0");
$trade .= label('LAB_TRADE_FEE', 525, 537, 160, 24, "Text:\t-");
$trade .= label('LAB_TRADE_FEE_VAL', 694, 537, 50, 24, "Text:\t0");
$trade .= holder('SPR_TRADE_TOTAL_BCKG', 521, 564, 210, 28, "0.22\t0.19\t0.14");
$trade .= label('LAB_TRADE_TOTAL', 525, 565, 160, 24, "TextKN:\tCAP_TradeTotal");
$trade .= label('LAB_TRADE_TOTAL_VAL', 694, 565, 50, 24, "Text:\t0");
$trade .= keyed_button('BTN_ACCEPT', 119, 603, 200, 40, 'CAP_AcceptTrade');
$trade .= keyed_button('BTN_CANCEL', 415, 603, 200, 40, 'BTN_CANCEL');
my $dropdown = do {
    open(my $fh, '<', 'Data/Panels/WND_CropField.pan') or die "WND_CropField.pan: $!";
    local $/;
    my $text = <$fh>;
    close($fh);
    $text =~ /(SpriteHolder:\t\{\n\tKeyName:\tSPR_DROPDOWN_BACKGROUND\n.*?\nListBox:\t\{\n\tKeyName:\tLSB_DROPDOWN_LIST\n.*?\n\}\n)/s
        or die "no drop-down in WND_CropField.pan";
    $1;
};
$trade .= "/* The resource list of a deal slot, placed at its row by the code */\n" . $dropdown;
write_file('Data/Panels/WND_Trade.pan', $trade);
# A sprite holder cut from a texture of its own.
sub atlas_holder {
    my ($key, $texture, $x, $y, $w, $h, $rect, $scale) = @_;
    $scale //= "1\t1";
    return "SpriteHolder:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n\tSprite:\t{\n\t\tTexture:\t$texture\n"
         . "\t\tSourceRect:\t$rect\n\t\tScale:\t$scale\n\t\tColor:\t1\t1\t1\n\t}\n}\n";
}

my $research_atlas = 'Data\\Textures\\GUI\\ResearchAtlas.dds';
my $panorama = 'Data\\Textures\\GUI\\ResearchPanorama.dds';
my $research = "/* Panel 29: the research window, written by tools/make-hud-panels.pl. The first scissor keeps\n"
             . "   the panorama, the boxes and their connectors inside the tree area; the code clones the\n"
             . "   \"_0\" prototypes for every research and the connector for a pool of 250, then raises the\n"
             . "   second scissor (the whole window) above the clones and keeps the panel at 1530 x 920. */\n"
             . "KeyName:\tPNL_RESEARCH\nPosition:\t195\t80\nSize:\t1530\t920\n";
$research .= frame('SP3_BACKGROUND', 0, 0, 1530, 920);
$research .= "SpriteHolder:\t{\n\tKeyName:\tSPR_BACKGROUND\n\tPosition:\t8\t8\n\tSize:\t1514\t904\n"
           . "\tSprite:\t{\n\t\tTexture:\t$white\n\t\tSourceRect:\t0\t1514\t0\t904\n\t\tScale:\t1\t1\n"
           . "\t\tColor:\t0.14\t0.11\t0.08\n\t}\n}\n";
$research .= label('LAB_TITLE', 24, 12, 600, 28, "TextKN:\tCAP_Research");
$research .= button('BTN_CLOSE', 1494, 10, 26, 26, 'x', 6);
$research .= "Scissor:\t{\n\tRect:\t21\t42\t1489\t912\n}\n";
$research .= atlas_holder('SPR_PANORAM_PICTURE', $panorama, 21, 42, 1468, 870, "0\t1468\t0\t870");
$research .= "/* The prototypes of research 0 */\n";
$research .= atlas_holder('SPR_RESEARCH_BOX_NOR_0', $research_atlas, 46, 45, 260, 105, "0\t260\t0\t105");
$research .= atlas_holder('SPR_RESEARCH_BOX_BAR_0', $research_atlas, 61, 82, 10, 8, "900\t910\t0\t8", "23\t1");
$research .= label('LAB_RESEARCH_BOX_NAME_0', 46, 53, 260, 24, "Text:\t-", "\t\tAlign:\ttaCenter\n");
$research .= label('LAB_RESEARCH_BOX_DUR_0', 46, 117, 260, 24, "Text:\t-", "\t\tAlign:\ttaCenter\n");
$research .= label('LAB_RESEARCH_BOX_PRICE_A_0', 56, 93, 80, 24, "Text:\t-");
$research .= label('LAB_RESEARCH_BOX_PRICE_B_0', 136, 93, 80, 24, "Text:\t-");
$research .= label('LAB_RESEARCH_BOX_PRICE_C_0', 216, 93, 80, 24, "Text:\t-");
$research .= atlas_holder('SPR_RESEARCH_STACK_0', $research_atlas, 289, 44, 52, 52, "0\t52\t782\t834");
$research .= atlas_holder('SPR_RESEARCH_BOX_CONNECTION_0', $research_atlas, 304, 95, 1, 6, "784\t785\t9\t15");
$research .= "Scissor:\t{\n\tRect:\t0\t0\t1530\t920\n}\n";
$research .= "Slider:\t{\n\tKeyName:\tSLD_RESEARCH_BAR\n\tPosition:\t21\t890\n\tSize:\t1468\t20\n"
           . "\tSliderPositionMax:\t100\n\tSliderWidth:\t120\n"
           . sprite(1468, 20, "0.22\t0.19\t0.14")
           . "\tButton:\t{\n\t\tPosition:\t0\t0\n\t\tSize:\t120\t20\n" . sprite(120, 20, "0.66\t0.48\t0.22", "\t\t") . "\t}\n}\n";
write_file('Data/Panels/WND_Research.pan', $research);

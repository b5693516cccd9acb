#!/usr/bin/perl
# Writes Data/Panels/GAME_Panel45.pan, the options menu: the four tabs, the option list,
# Apply, Default and Cancel, the notice, and the numbered control sets the option rows
# drive (20 slider, 40 choice, 40 check and 80 key-binding sets). Run from the repository
# root: perl tools/make-options-panel.pl
use strict;
use warnings;

my $white = 'MorvaData\\Textures\\White.dds';
my $out = '';

sub sprite {
    my ($w, $h, $color, $indent) = @_;
    $indent //= "\t";
    return sprintf("%sSprite:\t{\n%s\tTexture:\t%s\n%s\tSourceRect:\t0\t32\t0\t32\n%s\tScale:\t%g\t%g\n%s\tColor:\t%s\n%s}\n",
                   $indent, $indent, $white, $indent, $indent, $w / 32, $h / 32, $indent, $color, $indent);
}

sub holder {
    my ($key, $x, $y, $w, $h, $color) = @_;
    return "SpriteHolder:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n" . sprite($w, $h, $color) . "}\n";
}

sub label {
    my ($key, $x, $y, $w, $h, $extra, $alpha) = @_;
    $extra //= '';
    $alpha //= 1;
    return "Label:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n\tText:\t{\n$extra\t\tWidth:\t$w\n"
         . "\t\tColor:\t1\t0.95\t0.85\t$alpha\n\t}\n}\n";
}

sub button {
    my ($key, $x, $y, $w, $h, $caption, $captionY) = @_;
    my $text = $caption =~ /^[A-Z_]+[A-Za-z_]*$/ && length($caption) > 1 ? "\t\tTextKN:\t$caption\n" : "\t\tText:\t$caption\n";
    return "Button:\t{\n\tKeyName:\t$key\n\tSound:\t{\n\t\tClick:\tmain_menu_smallclick\n\t}\n\tPosition:\t$x\t$y\n"
         . "\tSize:\t$w\t$h\n" . sprite($w, $h, '0.30	0.26	0.20') . sprite($w, $h, '0.55	0.40	0.18')
         . "\tText:\t{\n$text\t\tTrans:\t0\t$captionY\n\t\tWidth:\t$w\n\t\tAlign:\ttaCenter\n"
         . "\t\tColor:\t1\t0.95\t0.85\t1\n\t}\n}\n";
}

sub radio {
    my ($key, $x, $caption) = @_;
    return "RadioButton:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t12\n\tSize:\t180\t36\n\tButton:\t{\n"
         . "\t\tSound:\t{\n\t\t\tClick:\tmain_menu_smallclick\n\t\t}\n\t\tPosition:\t0\t0\n\t\tSize:\t180\t36\n\t}\n"
         . "\t/* the checked tab's strip; the caption after it shows in every state */\n"
         . sprite(180, 36, '0.55	0.40	0.18')
         . "\tText:\t{\n\t\tTextKN:\t$caption\n\t\tTrans:\t0\t8\n\t\tWidth:\t180\n\t\tAlign:\ttaCenter\n"
         . "\t\tColor:\t1\t0.95\t0.85\t1\n\t}\n}\n";
}

$out .= "/* Panel 45: the options menu, written by tools/make-options-panel.pl. Four tabs over one\n"
      . "   option list whose lines show the caption and, for key bindings, the key; the numbered\n"
      . "   control sets below are driven by the option rows over the choice, check and slider lines. */\n";
$out .= "KeyName:\tPNL_OPTIONS\nSize:\t880\t720\nAlign:\taCenter\n";
$out .= holder('SPR_BACKGROUND', 0, 0, 880, 720, '0.10	0.09	0.08');
$out .= radio('RBT_CONFIG', 40, 'OPT_TITLE_CONTROLS');
$out .= radio('RBT_INTERFACE', 240, 'OPT_TITLE_GENERAL');
$out .= radio('RBT_VIDEO', 440, 'OPT_TITLE_VIDEO');
$out .= radio('RBT_AUDIO', 640, 'OPT_TITLE_AUDIO');
$out .= holder('SPR_LIST_FRAME', 40, 60, 800, 480, '0.16	0.14	0.12');
$out .= "/* Ten lines of 48 pixels show at a time: the caption cell, then the value cell */\n";
$out .= "SmoothScrollListBox:\t{\n\tKeyName:\tLSB_OPTIONS\n\tPosition:\t40\t60\n\tSize:\t800\t480\n"
      . "\tListCellNo:\t10\n\tListCellOffset:\t48\n\tListCell:\t{\n\t\tSize:\t800\t48\n";
my @layouts = (['', '0.16	0.14	0.11'], ['ROLLOVER', '0.22	0.19	0.14'], ['SELECT', '0.36	0.28	0.16'],
               ['SPECIAL', '0.10	0.09	0.07']);
for my $layout (@layouts) {
    my ($sort, $color) = @$layout;
    $out .= "\t\tSort:\t$sort\n" if $sort;
    $out .= "\t\tSize:\t800\t48\n" if $sort;
    $out .= "\t\tStaticSprite:\t{\n\t\t\tTexture:\t$white\n\t\t\tSourceRect:\t0\t32\t0\t32\n"
          . sprintf("\t\t\tScale:\t%g\t%g\n", 800 / 32, 46 / 32) . "\t\t\tColor:\t$color\n\t\t}\n";
    $out .= "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t12\t14\n\t\t\tWidth:\t360\n\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n";
    $out .= "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t400\t14\n\t\t\tWidth:\t300\n\t\t\tColor:\t1\t0.85\t0.55\t1\n\t\t}\n";
}
$out .= "\t}\n}\n";
# The measuring label: the caption column's width and font, its text never seen.
$out .= label('LAB_TESTLABEL', 52, 620, 360, 24, '', 0);
$out .= button('BTN_APPLY', 40, 560, 240, 44, 'BTN_APPLY', 12);
$out .= button('BTN_DEFAULT', 320, 560, 240, 44, 'BTN_DEFAULT', 12);
$out .= button('BTN_CANCEL', 600, 560, 240, 44, 'BTN_CANCEL', 12);
$out .= holder('SPR_HINT_BACKGROUND', 240, 660, 400, 44, '0.32	0.22	0.12');
$out .= label('LAB_HINT_SAVED', 240, 680, 400, 24, "\t\tAlign:\ttaCenter\n");

$out .= "/* The control sets of the option rows */\n";
for my $i (0 .. 19) {
    $out .= holder("SPR_SLIDER$i", 0, 0, 300, 24, '0.16	0.14	0.12');
    $out .= holder("SPR_BCGRBTN$i", 0, 0, 300, 6, '0.30	0.26	0.20');
    $out .= holder("SPR_SLIDERBTN$i", 0, 0, 12, 20, '1	0.95	0.85');
    $out .= label("LAB_SLIDER$i", 0, 0, 60, 24);
    $out .= label("LAB_SLIDEROPT$i", 0, 0, 300, 24);
}
for my $i (0 .. 39) {
    # behind the value, then the hover marks of the arrows: a bar over the button and a
    # faint strip beside it that takes the click too
    $out .= holder("SPR_CHOICE$i", 0, 0, 200, 24, '0.22	0.19	0.14');
    $out .= holder("SPR_LEFT_BTN_ARROW$i", 0, 0, 24, 3, '0.85	0.62	0.22');
    $out .= holder("SPR_LEFT_BTN_LINE$i", 0, 0, 100, 24, '0.30	0.24	0.14');
    $out .= holder("SPR_RIGHT_BTN_ARROW$i", 0, 0, 24, 3, '0.85	0.62	0.22');
    $out .= holder("SPR_RIGHT_BTN_LINE$i", 0, 0, 100, 24, '0.30	0.24	0.14');
    $out .= button("BTN_CHOICE_L$i", 0, 0, 24, 24, '<', 3);
    $out .= button("BTN_CHOICE_R$i", 0, 0, 24, 24, '>', 3);
    $out .= label("LAB_CHOICE$i", 0, 0, 265, 24, "\t\tAlign:\ttaCenter\n");
    $out .= label("LAB_CHOICE_OPT$i", 0, 0, 340, 24);
}
for my $i (0 .. 39) {
    $out .= holder("SPR_CHECK$i", 0, 0, 60, 22, '0.30	0.26	0.20');
    $out .= holder("SPR_CHECKBTN$i", 0, 0, 22, 22, '1	1	1');
    $out .= label("LAB_CHECK$i", 0, 0, 80, 24);
    $out .= label("LAB_CHECKOPT$i", 0, 0, 340, 24);
}
for my $i (0 .. 79) {
    $out .= holder("SPR_KEYBIND$i", 0, 0, 200, 28, '0.30	0.26	0.20');
    $out .= label("LAB_KEYBIND$i", 0, 0, 190, 24);
    $out .= label("LAB_KEYBIND_OPT$i", 0, 0, 340, 24);
}

open(my $fh, '>', 'Data/Panels/GAME_Panel45.pan') or die "GAME_Panel45.pan: $!";
print $fh $out;
close($fh);

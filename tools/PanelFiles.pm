# What the panel generators share: the plain white-texture sprite, a sprite holder of one such
# sprite, and the 3 x 3 window frame cut from the GUI atlas, in the panel file's own text form;
# and the map editor panels' controls: the window and its head, text blocks, buttons, edit
# boxes, radio buttons, list boxes with their rows and combo boxes, and the file writer.
package PanelFiles;
use strict;
use warnings;
use Exporter qw(import);

our @EXPORT_OK = qw(sprite holder frame $WHITE $ATLAS $INK indent text_block window caption_label status_bar
                    button edit radio list_cell list_box row_text row_picture combo editor_head write_panel);

our $WHITE = 'MorvaData\\Textures\\White.dds';
our $ATLAS = 'MorvaData\\Textures\\GUI\\GuiAtlas.dds';
# The editor panels' text colour line, at the depth of a control's text block.
our $INK = "\t\tColor:\t1\t0.95\t0.85\t1\n";

# A sprite of the white texture, w x h, in a colour; $indent the tabs before it, $trans an
# optional "x y" offset.
sub sprite {
    my ($w, $h, $color, $indent, $trans) = @_;
    $indent //= "\t";
    my $t = defined $trans ? "$indent\tTrans:\t$trans\n" : '';
    return "${indent}Sprite:\t{\n$indent\tTexture:\t$WHITE\n$indent\tSourceRect:\t0\t$w\t0\t$h\n$t"
         . "$indent\tScale:\t1\t1\n$indent\tColor:\t$color\n$indent}\n";
}

sub holder {
    my ($key, $x, $y, $w, $h, $color) = @_;
    return "SpriteHolder:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n" . sprite($w, $h, $color) . "}\n";
}

# The window frame: nine 16 x 16 cells of the atlas's corner, edge and middle pieces.
sub frame {
    my ($key, $x, $y, $w, $h) = @_;
    my $s = "Sprite3x3Holder:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n";
    for my $ty (0, 16, 32) {
        for my $tx (0, 16, 32) {
            $s .= sprintf("\tSprite:\t{\n\t\tTexture:\t%s\n\t\tSourceRect:\t%d\t%d\t%d\t%d\n\t}\n", $ATLAS, $tx, $tx + 16, $ty,
                          $ty + 16);
        }
    }
    return $s . "}\n";
}

# Each line of a control's text one tab deeper, to nest it in another control.
sub indent { my ($s) = @_; $s =~ s/^/\t/mg; return $s; }

# A control's text block; $caption (a "Text:" or "TextKN:" line) may be left out, $align too.
sub text_block {
    my ($caption, $tx, $ty, $width, $align) = @_;
    my $s = "\tText:\t{\n";
    $s .= "\t\t$caption\n" if $caption;
    $s .= "\t\tTrans:\t$tx\t$ty\n\t\tWidth:\t$width\n";
    $s .= "\t\tAlign:\t$align\n" if $align;
    return $s . "\t\tFont:\t0\n$INK\t}\n";
}

# The editor panel's window: its key name, size, place and drag strip, and the four colours.
sub window {
    my ($id, $w, $h, $x, $y) = @_;
    return "KeyName:\tPNL_GAME$id\nSize:\t$w\t$h\nPosition:\t$x\t$y\nWindowDragStyle:\t1\nDragRegion:\t21\t4\t" . ($w - 41)
         . "\t21\nWindow:\t{\n\tBorderStyle:\t4\n\tDragable:\t1\n\tSize:\t$w\t$h\n\tColorA:\t0.55\t0.40\t0.18\n"
         . "\tColorB:\t0.10\t0.09\t0.08\n\tColorC:\t0.14\t0.12\t0.10\n\tColorD:\t0.30\t0.24\t0.16\n}\n";
}

# The window's caption label, its text the key $kn.
sub caption_label {
    my ($kn) = @_;
    return "Label:\t{\n\tKeyName:\tLAB_WINCAPTION\n\tPosition:\t8\t3\n\tSize:\t200\t16\n\tText:\t{\n"
         . "\t\tTextKN:\t$kn\n\t\tWidth:\t200\n\t\tFont:\t0\n$INK\t}\n}\n";
}

# The strip beside the caption, $bh high, in a window $w wide.
sub status_bar {
    my ($w, $bh) = @_;
    return "Sprite3x1Holder:\t{\n\tKeyName:\tS31_WINSTATUSBAR\n\tPosition:\t80\t9\n\tSize:\t" . ($w - 122) . "\t$bh\n"
         . sprite(2, $bh, "0.55\t0.40\t0.18") . sprite($w - 126, $bh, "0.55\t0.40\t0.18") . sprite(2, $bh, "0.55\t0.40\t0.18")
         . "}\n";
}

# A button with the small click, its text centred; no $caption, no text.
sub button {
    my ($key, $x, $y, $bw, $bh, $caption) = @_;
    my $s = "Button:\t{\n\tKeyName:\t$key\n\tSound:\t{\n\t\tClick:\tmain_menu_smallclick\n\t}\n"
          . "\tPosition:\t$x\t$y\n\tSize:\t$bw\t$bh\n" . sprite($bw, $bh, "0.30\t0.26\t0.20") . sprite($bw, $bh, "0.55\t0.40\t0.18");
    $s .= text_block($caption, 0, 2, $bw, 'taCenter') if $caption;
    return $s . "}\n";
}

# An edit box of one row, $ew wide; $caption its text line, if any.
sub edit {
    my ($key, $x, $y, $ew, $caption) = @_;
    return "EditBox:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tPosition:\t$x\t$y\n\tSize:\t$ew\t16\n\tTextSort:\t0\n"
         . sprite(2, 16, "0.30\t0.26\t0.20") . sprite($ew - 4, 16, "0.16\t0.14\t0.12") . sprite(2, 16, "0.30\t0.26\t0.20")
         . text_block($caption, 3, 0, $ew - 6) . sprite(2, 14, "0.95\t0.82\t0.55", "\t", "3\t1") . "}\n";
}

# A radio button of group 1, $rw x $rh, with the text block $text.
sub radio {
    my ($key, $x, $y, $rw, $rh, $text) = @_;
    return "RadioButton:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tGroopIndex:\t1\n\tPosition:\t$x\t$y\n"
         . "\tSize:\t$rw\t$rh\n\tButton:\t{\n\t\tPosition:\t0\t0\n\t\tSize:\t$rw\t$rh\n"
         . "\t\tSound:\t{\n\t\t\tClick:\tmain_menu_smallclick\n\t\t}\n\t}\n"
         . sprite($rw, $rh, "0.22\t0.2\t0.18") . sprite($rw, $rh, "0.66\t0.48\t0.22") . $text . "}\n";
}

# A list row's cell, $lw x $rh: its background in $color for the look $sort (none: the normal
# look), then $body.
sub list_cell {
    my ($lw, $rh, $color, $sort, $body) = @_;
    my $c = "\tListCell:\t{\n";
    $c .= "\t\tSort:\t$sort\n" if $sort;
    return $c . "\t\tSize:\t$lw\t$rh\n\t\tStaticSprite:\t{\n\t\t\tTexture:\t$WHITE\n\t\t\tSourceRect:\t0\t$lw\t0\t" . ($rh - 1)
         . "\n\t\t\tScale:\t1\t1\n\t\t\tColor:\t$color\n\t\t}\n" . ($body // '') . "\t}\n";
}

# A row's text, "-" until the code fills it.
sub row_text {
    my ($tx, $ty, $width) = @_;
    return "\t\tText:\t{\n\t\t\tText:\t-\n\t\t\tTrans:\t$tx\t$ty\n\t\t\tWidth:\t$width\n\t\t\tFont:\t0\n"
         . "\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n";
}

# A row's picture: a 128 x 128 white texture at $scale ("x y"), which the code replaces.
sub row_picture {
    my ($scale) = @_;
    return "\t\tSprite:\t{\n\t\t\tTexture:\t$WHITE\n\t\t\tSourceRect:\t0\t128\t0\t128\n\t\t\tTrans:\t1\t1\n"
         . "\t\t\tScale:\t$scale\n\t\t\tColor:\t1\t1\t1\n\t\t}\n";
}

# A list box of $rows rows of $rh, each row's cells (normal, rollover, selected) holding $body.
sub list_box {
    my ($key, $x, $y, $lw, $rows, $rh, $body) = @_;
    return "ListBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$lw\t" . ($rh * $rows) . "\n\tListCellNo:\t$rows\n"
         . "\tListCellOffset:\t$rh\n" . list_cell($lw, $rh, "0.16\t0.14\t0.12", undef, $body)
         . list_cell($lw, $rh, "0.24\t0.20\t0.15", 'ROLLOVER', $body) . list_cell($lw, $rh, "0.45\t0.33\t0.16", 'SELECT', $body)
         . "}\n";
}

# A combo box $cw wide: its button, its field and a drop-down list of $opt{rows} rows (6 unless
# given). The rollover row carries the row text too if $opt{rollover_text}; $opt{members} are the
# rows the file gives the list (none: the code fills it).
sub combo {
    my ($key, $x, $y, $cw, %opt) = @_;
    my $rows = $opt{rows} // 6;
    my $lw = $cw - 16;
    my @members = @{ $opt{members} // [] };
    my $list = @members ? "\t\tList:\t{\n\t\t\tSort:\t0\n\t\t\tMember:\t{\n"
                          . join('', map { "\t\t\t\t$_\n" } @members) . "\t\t\t}\n\t\t}\n" : '';
    return "ComboBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$cw\t" . (16 + 16 * $rows) . "\n"
         . "\tButton:\t{\n\t\tPosition:\t$lw\t0\n\t\tSize:\t16\t16\n" . indent(sprite(16, 16, "0.30\t0.26\t0.20"))
         . indent(sprite(16, 16, "0.55\t0.40\t0.18")) . "\t}\n"
         . "\tEditBox:\t{\n\t\tType:\t1\n\t\tPosition:\t0\t0\n\t\tSize:\t$lw\t16\n" . indent(sprite(2, 16, "0.30\t0.26\t0.20"))
         . indent(sprite($lw - 4, 16, "0.16\t0.14\t0.12")) . indent(sprite(2, 16, "0.30\t0.26\t0.20"))
         . "\t\tText:\t{\n\t\t\tTrans:\t3\t0\n\t\t\tWidth:\t" . ($lw - 6) . "\n\t\t\tFont:\t0\n"
         . "\t\t\tColor:\t1\t0.95\t0.85\t1\n\t\t}\n" . indent(sprite(2, 14, "0.95\t0.82\t0.55", "\t", "3\t1")) . "\t}\n"
         . "\tListBox:\t{\n\t\tPosition:\t0\t16\n\t\tListCellNo:\t$rows\n\t\tListCellOffset:\t16\n"
         . indent(list_cell($lw, 16, "0.12\t0.1\t0.08", undef, row_text(3, 0, $lw - 6)))
         . indent(list_cell($lw, 16, "0.3\t0.24\t0.16", 'ROLLOVER', $opt{rollover_text} ? row_text(3, 0, $lw - 6) : ''))
         . $list . "\t}\n}\n";
}

# The editor panel's window with its head: caption, strip, minimise and close buttons.
sub editor_head {
    my ($id, $w, $h, $x, $y, $kn) = @_;
    return window($id, $w, $h, $x, $y) . caption_label($kn) . status_bar($w, 4)
         . button('BTN_WINMINIMIZE', $w - 38, 5, 14, 14, "Text:\t_") . button('BTN_WINEXIT', $w - 20, 5, 14, 14, "Text:\tx");
}

# Writes the text $p as Data/Panels/GAME_Panel$id.pan (run from the repository root).
sub write_panel {
    my ($id, $p) = @_;
    open(my $fh, '>', "Data/Panels/GAME_Panel$id.pan") or die "GAME_Panel$id.pan: $!";
    print $fh $p;
    close($fh);
}

1;

# What the panel generators share: the plain white-texture sprite, a sprite holder of one such
# sprite, and the 3 x 3 window frame cut from the GUI atlas, in the panel file's own text form.
package PanelFiles;
use strict;
use warnings;
use Exporter qw(import);

our @EXPORT_OK = qw(sprite holder frame $WHITE $ATLAS);

our $WHITE = 'MorvaData\\Textures\\White.dds';
our $ATLAS = 'MorvaData\\Textures\\GUI\\GuiAtlas.dds';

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

1;

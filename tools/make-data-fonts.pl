#!/usr/bin/perl
# Writes the GUI's bitmap fonts below the folder given as the first argument: the
# project's own 5 x 7 glyphs (drawn here, one hexadecimal row of five bits per line,
# the leftmost pixel the highest bit) rasterised into atlas textures at two pixel sizes,
# each with its glyph descriptor: a version 3 descriptor (glyph and kerning sections,
# tab-separated integers) for the large font and a version 2 descriptor for the small one;
# and the 32-bit icon bitmaps that the editor's font generator adds to its fonts.
use strict;
use warnings;
use File::Path qw(make_path);

my $root = shift @ARGV or die "usage: make-data-fonts.pl OUTPUT_FOLDER\n";

# Eight rows per glyph: seven for the body and one for descenders.
my %GLYPHS = (
    BOX => '1F 11 11 11 11 11 1F 00', # glyph 0: the box drawn for codes the font lacks
    ' ' => '00 00 00 00 00 00 00 00', '!' => '04 04 04 04 04 00 04 00', '"' => '0A 0A 00 00 00 00 00 00',
    '#' => '0A 0A 1F 0A 1F 0A 0A 00', '$' => '04 0F 14 0E 05 1E 04 00', '%' => '18 19 02 04 08 13 03 00',
    '&' => '0C 12 14 08 15 12 0D 00', "'" => '04 04 00 00 00 00 00 00', '(' => '02 04 08 08 08 04 02 00',
    ')' => '08 04 02 02 02 04 08 00', '*' => '00 04 15 0E 15 04 00 00', '+' => '00 04 04 1F 04 04 00 00',
    ',' => '00 00 00 00 00 04 04 08', '-' => '00 00 00 1F 00 00 00 00', '.' => '00 00 00 00 00 00 04 00',
    '/' => '01 01 02 04 08 10 10 00', '0' => '0E 11 13 15 19 11 0E 00', '1' => '04 0C 04 04 04 04 0E 00',
    '2' => '0E 11 01 02 04 08 1F 00', '3' => '1F 02 04 02 01 11 0E 00', '4' => '02 06 0A 12 1F 02 02 00',
    '5' => '1F 10 1E 01 01 11 0E 00', '6' => '06 08 10 1E 11 11 0E 00', '7' => '1F 01 02 04 08 08 08 00',
    '8' => '0E 11 11 0E 11 11 0E 00', '9' => '0E 11 11 0F 01 02 0C 00', ':' => '00 00 04 00 00 04 00 00',
    ';' => '00 00 04 00 00 04 04 08', '<' => '02 04 08 10 08 04 02 00', '=' => '00 00 1F 00 1F 00 00 00',
    '>' => '08 04 02 01 02 04 08 00', '?' => '0E 11 01 02 04 00 04 00', '@' => '0E 11 17 15 17 10 0E 00',
    'A' => '0E 11 11 1F 11 11 11 00', 'B' => '1E 11 11 1E 11 11 1E 00', 'C' => '0E 11 10 10 10 11 0E 00',
    'D' => '1C 12 11 11 11 12 1C 00', 'E' => '1F 10 10 1E 10 10 1F 00', 'F' => '1F 10 10 1E 10 10 10 00',
    'G' => '0E 11 10 17 11 11 0F 00', 'H' => '11 11 11 1F 11 11 11 00', 'I' => '0E 04 04 04 04 04 0E 00',
    'J' => '07 02 02 02 02 12 0C 00', 'K' => '11 12 14 18 14 12 11 00', 'L' => '10 10 10 10 10 10 1F 00',
    'M' => '11 1B 15 15 11 11 11 00', 'N' => '11 11 19 15 13 11 11 00', 'O' => '0E 11 11 11 11 11 0E 00',
    'P' => '1E 11 11 1E 10 10 10 00', 'Q' => '0E 11 11 11 15 12 0D 00', 'R' => '1E 11 11 1E 14 12 11 00',
    'S' => '0F 10 10 0E 01 01 1E 00', 'T' => '1F 04 04 04 04 04 04 00', 'U' => '11 11 11 11 11 11 0E 00',
    'V' => '11 11 11 11 11 0A 04 00', 'W' => '11 11 11 15 15 15 0A 00', 'X' => '11 11 0A 04 0A 11 11 00',
    'Y' => '11 11 11 0A 04 04 04 00', 'Z' => '1F 01 02 04 08 10 1F 00', '[' => '0E 08 08 08 08 08 0E 00',
    '\\' => '10 10 08 04 02 01 01 00', ']' => '0E 02 02 02 02 02 0E 00', '^' => '04 0A 11 00 00 00 00 00',
    '_' => '00 00 00 00 00 00 1F 00', '`' => '08 04 00 00 00 00 00 00', 'a' => '00 00 0E 01 0F 11 0F 00',
    'b' => '10 10 16 19 11 11 1E 00', 'c' => '00 00 0E 10 10 11 0E 00', 'd' => '01 01 0D 13 11 11 0F 00',
    'e' => '00 00 0E 11 1F 10 0E 00', 'f' => '06 09 08 1C 08 08 08 00', 'g' => '00 00 0F 11 11 0F 01 0E',
    'h' => '10 10 16 19 11 11 11 00', 'i' => '04 00 0C 04 04 04 0E 00', 'j' => '02 00 06 02 02 02 12 0C',
    'k' => '10 10 12 14 18 14 12 00', 'l' => '0C 04 04 04 04 04 0E 00', 'm' => '00 00 1A 15 15 11 11 00',
    'n' => '00 00 16 19 11 11 11 00', 'o' => '00 00 0E 11 11 11 0E 00', 'p' => '00 00 1E 11 11 1E 10 10',
    'q' => '00 00 0F 11 11 0F 01 01', 'r' => '00 00 16 19 10 10 10 00', 's' => '00 00 0E 10 0E 01 1E 00',
    't' => '08 08 1C 08 08 09 06 00', 'u' => '00 00 11 11 11 13 0D 00', 'v' => '00 00 11 11 11 0A 04 00',
    'w' => '00 00 11 11 15 15 0A 00', 'x' => '00 00 11 0A 04 0A 11 00', 'y' => '00 00 11 11 11 0F 01 0E',
    'z' => '00 00 1F 02 04 08 1F 00', '{' => '02 04 04 08 04 04 02 00', '|' => '04 04 04 04 04 04 04 00',
    '}' => '08 04 04 02 04 04 08 00', '~' => '00 00 08 15 02 00 00 00',
    chr(0xC4) => '0A 00 0E 11 1F 11 11 00', chr(0xD6) => '0A 00 0E 11 11 11 0E 00',
    chr(0xDC) => '0A 00 11 11 11 11 0E 00', chr(0xE4) => '0A 00 0E 01 0F 11 0F 00',
    chr(0xF6) => '0A 00 0E 11 11 11 0E 00', chr(0xFC) => '0A 00 11 11 11 13 0D 00',
    chr(0xDF) => '0C 12 12 1C 12 12 1C 10',
    # Accents of the Latin-1 letters sit in the two rows above a small letter's body;
    # capitals with an accent are drawn a row or two shorter to make room.
    chr(0xC7) => '0E 11 10 10 10 11 0E 04', chr(0xC9) => '02 04 1F 10 1E 10 1F 00',
    chr(0xD1) => '05 0A 11 19 15 13 11 00', chr(0xE0) => '08 04 0E 01 0F 11 0F 00',
    chr(0xE1) => '02 04 0E 01 0F 11 0F 00', chr(0xE2) => '04 0A 0E 01 0F 11 0F 00',
    chr(0xE3) => '05 0A 0E 01 0F 11 0F 00', chr(0xE7) => '00 00 0E 10 10 11 0E 04',
    chr(0xE8) => '08 04 0E 11 1F 10 0E 00', chr(0xE9) => '02 04 0E 11 1F 10 0E 00',
    chr(0xEA) => '04 0A 0E 11 1F 10 0E 00', chr(0xED) => '02 04 0C 04 04 04 0E 00',
    chr(0xF1) => '05 0A 16 19 11 11 11 00', chr(0xF3) => '02 04 0E 11 11 11 0E 00',
    chr(0xF4) => '04 0A 0E 11 11 11 0E 00', chr(0xF5) => '05 0A 0E 11 11 11 0E 00',
    chr(0xFA) => '02 04 11 11 11 13 0D 00', chr(0xF9) => '08 04 11 11 11 13 0D 00',
    # Resource icons, in the private-use codes 0xE000 + the resource's row (column 6 of
    # the resources table): lumber, stones, iron, tools, firewood, coal, beans, wheat, pork,
    # cabbage, leather, clothes, herbs, medicine.
    chr(0xE001) => '00 00 1F 15 1F 15 1F 00', chr(0xE002) => '00 00 0C 1E 1F 1F 0E 00',
    chr(0xE003) => '00 00 0E 1F 11 1F 00 00', chr(0xE004) => '1C 14 1C 04 04 04 04 00',
    chr(0xE005) => '04 0E 0E 1F 0A 1F 00 00', chr(0xE006) => '00 0E 1F 1B 1F 0E 00 00',
    chr(0xE007) => '00 06 0F 1E 1C 08 00 00', chr(0xE008) => '15 0E 15 0E 04 04 04 00',
    chr(0xE009) => '00 0E 1F 1F 1F 0A 00 00', chr(0xE00A) => '00 0E 15 1F 15 0E 00 00',
    chr(0xE00B) => '11 1F 0E 0E 0E 1F 11 00', chr(0xE00C) => '1B 1F 0E 0E 0E 0E 0E 00',
    chr(0xE00D) => '04 15 0E 04 15 0E 04 00', chr(0xE00E) => '04 0E 04 0E 11 11 0E 00',
    # The four adult social classes (2443 to 2446): the peasant's hoe, the labourer's
    # hammer, the merchant's purse and the gentry's crown.
    chr(2443) => '1C 04 04 04 04 04 04 00', chr(2444) => '0E 0E 04 04 04 04 04 00',
    chr(2445) => '04 0A 0E 1F 1F 1F 0E 00', chr(2446) => '15 15 1F 1F 11 1F 00 00',
    # The degree sign of the temperature; the marks of the windows: a list header's sort
    # off (both arrows), ascending and descending, the food line's apple and the sign that
    # stands for every number in creative mode (an eight lying down).
    chr(0xB0) => '0C 12 12 0C 00 00 00 00', chr(0x99C) => '04 0E 1F 00 1F 0E 04 00',
    chr(0x99D) => '00 04 0E 1F 00 00 00 00', chr(0x99E) => '00 00 00 1F 0E 04 00 00',
    chr(0x981) => '02 04 0E 1F 1F 1F 0E 00', chr(0x9A9) => '00 00 1B 15 1B 00 00 00',
    # The social issues (0x990 + the row of the social issues table): health's cross,
    # safety's shield, immigration's arrow into a door, loyalty's flag, religion's candle,
    # education's open book, basic goods' sack, luxury goods' gem, taxes' coin, housing's
    # house and the overall happiness's smiling face.
    chr(0x990) => '00 04 04 1F 04 04 00 00', chr(0x991) => '1F 1F 1F 1F 0E 04 00 00',
    chr(0x992) => '03 0B 05 1F 05 0B 03 00', chr(0x993) => '1E 1F 1E 10 10 10 10 00',
    chr(0x994) => '04 04 00 0E 0E 0E 1F 00', chr(0x995) => '00 1B 1F 1F 1F 15 00 00',
    chr(0x996) => '0A 04 0E 1F 1F 1F 0E 00', chr(0x997) => '00 0E 1F 0E 04 00 00 00',
    chr(0x998) => '0E 11 15 15 11 0E 00 00', chr(0x999) => '04 0E 1F 11 15 15 1F 00',
    chr(0x99A) => '0E 1F 15 1F 11 1B 0E 00',
);

# Pairs drawn closer together: first, second, pixels at the small size.
my @KERNING = (['A', 'V', 1], ['V', 'A', 1], ['T', 'o', 1], ['L', 'T', 1]);

my $COLUMNS = 16;

# The box has a name of its own: the digit zero is the key '0' and keeps its code.
sub code_of { my ($key) = @_; return $key eq 'BOX' ? 0 : ord($key); }

sub write_file {
    my ($path, $bytes) = @_;
    open(my $out, '>:raw', "$root/$path") or die "cannot write $root/$path: $!\n";
    print $out $bytes;
    close($out);
}

sub dds_header {
    my ($width, $height) = @_;
    return "DDS " . pack('V7', 124, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000 | 0x20000, $height, $width, $width * 4, 0, 1)
        . pack('V11', (0) x 11)
        . pack('V8', 32, 0x40 | 0x1, 0, 32, 0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000)
        . pack('V5', 0x1000, 0, 0, 0, 0);
}

# One atlas at pixel size $s: cells of 6 x 8 glyph pixels (five drawn, one between
# letters), white texels whose alpha is the glyph. Returns the atlas and the cell list.
sub rasterise {
    my ($s) = @_;
    my @codes = sort { $a <=> $b } map { code_of($_) } keys %GLYPHS;
    my %by_code = map { (code_of($_) => $GLYPHS{$_}) } keys %GLYPHS;
    my ($cw, $ch) = (6 * $s, 8 * $s);
    my $rows = int((@codes + $COLUMNS - 1) / $COLUMNS);
    my ($width, $height) = ($COLUMNS * $cw, $rows * $ch);
    my @alpha = (0) x ($width * $height);
    my @cells;
    for my $i (0 .. $#codes) {
        my $code = $codes[$i];
        my ($x0, $y0) = (($i % $COLUMNS) * $cw, int($i / $COLUMNS) * $ch);
        my @bits = map { hex } split / /, $by_code{$code};
        for my $row (0 .. 7) {
            for my $col (0 .. 4) {
                next unless $bits[$row] & (0x10 >> $col);
                for my $dy (0 .. $s - 1) {
                    for my $dx (0 .. $s - 1) {
                        $alpha[($y0 + $row * $s + $dy) * $width + $x0 + $col * $s + $dx] = 255;
                    }
                }
            }
        }
        push @cells, [$code, $x0, $y0, $cw, $ch];
    }
    my $texels = join '', map { pack('C4', 255, 255, 255, $_) } @alpha;
    return (dds_header($width, $height) . $texels, \@cells);
}

make_path("$root/Data/Fonts");

my ($large, $large_cells) = rasterise(2);
write_file('Data/Fonts/Glyphs12.dds', $large);
my $v3 = "Font:\t{\n" . join('', map { join("\t", @$_) . "\n" } @$large_cells) . "}\n";
$v3 .= "Kerning:\t{\n" . join('', map { join("\t", ord($_->[0]), ord($_->[1]), 2 * $_->[2]) . "\n" } @KERNING) . "}\n";
write_file('Data/Fonts/Glyphs12.fdv', $v3);

my ($small, $small_cells) = rasterise(1);
write_file('Data/Fonts/Glyphs6.dds', $small);
write_file('Data/Fonts/Glyphs6.fdv', join('', map { join(' ', @$_) . "\n" } @$small_cells));

# The icons that the editor's font generator places below a generated font's glyphs: small
# 32-bit bitmaps with alpha (bottom-up rows of blue, green, red, alpha), drawn from a formula.
sub bmp32 {
    my ($w, $h, $pixel) = @_;
    my $bits = '';
    for (my $y = $h - 1; $y >= 0; $y--) {
        $bits .= pack('C4', $pixel->($_, $y)) for 0 .. $w - 1;
    }
    my $info = pack('VVVvvVVVVVV', 40, $w, $h, 1, 32, 0, length($bits), 2835, 2835, 0, 0);
    return 'BM' . pack('VvvV', 14 + length($info) + length($bits), 0, 0, 14 + length($info)) . $info . $bits;
}
make_path("$root/MorvaData/Fonts/Icons");
# A gold coin: a disc with a darker rim.
write_file('MorvaData/Fonts/Icons/Coin.bmp', bmp32(20, 20, sub {
    my ($x, $y) = @_;
    my $d = sqrt(($x - 9.5) ** 2 + ($y - 9.5) ** 2);
    return $d > 9.5 ? (0, 0, 0, 0) : $d > 7.5 ? (20, 120, 180, 255) : (40, 190, 240, 255);
}));
# A red heart: two discs over a triangle.
write_file('MorvaData/Fonts/Icons/Heart.bmp', bmp32(18, 16, sub {
    my ($x, $y) = @_;
    my $in = sqrt(($x - 4.5) ** 2 + ($y - 4.5) ** 2) <= 4.5 || sqrt(($x - 12.5) ** 2 + ($y - 4.5) ** 2) <= 4.5
          || ($y >= 4 && abs($x - 8.5) <= 8.5 * (15 - $y) / 11);
    return $in ? (40, 30, 220, 255) : (0, 0, 0, 0);
}));

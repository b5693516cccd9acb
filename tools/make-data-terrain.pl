#!/usr/bin/perl
# Writes the ground of the sample map Thornmere below the folder given as the first
# argument (the programs' folder), all from the landscape formula below:
#
#   Data/Maps/Thornmere/MapData.mpd         the data map: version 1 and 1024 x 1024 words
#   Data/Maps/Thornmere/TerrainChunk.mdl    one chunk of the terrain model (129 x 129 grid)
#   Data/Maps/Thornmere/TerrainMaskChunk.mdl one chunk of the mask model (128 x 128 cells)
#   Data/Maps/Thornmere/Water.mdl           the water plane
#   Data/Maps/Thornmere/Terrain.asb, TerrainMask.asb, Water.asb   the three models
#   Data/Maps/Thornmere/LookupTexture0.dds, LookupTexture1.dds   the material blend maps
#   Data/Maps/Thornmere/WaterMask.bmp       white where the ground lies below -0.05
#   Data/Maps/Thornmere/ForestPlantData.fpt, LairsData.ldt        the map's side files
#   Data/Maps/Thornmere/FoliageData.fol     the foliage positions of the six sorts
#   Data/Maps/Thornmere/RockField.ufd       the data file of the boulder field on the western hill
#   Data/Maps/Thornmere/TreesData.trd       the map's trees at the data map's tree seeds
#   Data/Textures/Terrain/*.dds             the six terrain textures
#   HeightMap.bmp                           the water mask's template, in the programs' folder
#
# The landscape, in world units (x and z from -576 to 448, y up, the town at (-64, -64)):
# a flat plain of level ground (height 0, buildable) around the town; hills that rise to
# about 35 in the north-west, the west and the north and fade out towards the plain; a
# river that winds from the north to the south east of the town, 2.5 deep in its middle,
# with sand banks; meadows of high fertility along the river; conifer seeds on the hills,
# deciduous seeds in two woods, stone seeds on the high hills, eight small copses 40 units
# round the town (some with a stone).
use strict;
use warnings;
use File::Basename qw(dirname);
use POSIX qw(floor);
use lib dirname(__FILE__);
use DataFiles qw(dds_header @RGBA_MASKS);

my $root = shift @ARGV or die "usage: make-data-terrain.pl OUTPUT_FOLDER\n";
my $map = 'Data/Maps/Thornmere';

sub write_file { DataFiles::write_data_file($root, @_) }

sub utf16 { return pack('v*', unpack('C*', $_[0])) }

sub utf16_field {
    my ($text, $units) = @_;
    my $bytes = utf16($text);
    return $bytes . ("\0" x ($units * 2 - length($bytes)));
}

# A text file as the game reads it: UTF-16 little-endian with a byte-order mark.
sub utf16_text { return "\xFF\xFE" . utf16($_[0]) }

sub smoothstep {
    my ($a, $b, $x) = @_;
    my $t = ($x - $a) / ($b - $a);
    $t = $t < 0 ? 0 : $t > 1 ? 1 : $t;
    return $t * $t * (3 - 2 * $t);
}

# Repeatable noise in 0..1 of a grid point.
sub hash01 {
    my ($x, $z, $seed) = @_;
    my $h = ($x * 374761393 + $z * 668265263 + $seed * 2246822519) & 0xFFFFFFFF;
    $h = (($h ^ ($h >> 13)) * 1274126177) & 0xFFFFFFFF;
    return (($h ^ ($h >> 16)) & 0xFFFF) / 65536.0;
}

# --- the landscape formula -----------------------------------------------------------------

my @HILLS = (    # centre x, centre z, height, radius
    [ -420,  300, 35, 160 ], [ -250,  390, 24, 120 ], [ -500,  -60, 30, 140 ],
    [  250,  380, 20, 110 ], [ -430, -430, 18, 150 ], [  380, -450, 12, 120 ],
);
my ($TOWN_X, $TOWN_Z) = (-64, -64);

sub river_offset {    # signed distance across the river at (x, z)
    my ($x, $z) = @_;
    return $x - (190 + 45 * sin($z / 95.0));
}

sub height_at {
    my ($x, $z) = @_;
    my $hills = 0;
    for my $h (@HILLS) {
        my ($cx, $cz, $top, $r) = @$h;
        my $d2 = (($x - $cx) ** 2 + ($z - $cz) ** 2) / ($r * $r);
        $hills += $top * exp(-1.6 * $d2) if $d2 < 9;    # beyond three radii a hill adds nothing
    }
    my $town = sqrt(($x - $TOWN_X) ** 2 + ($z - $TOWN_Z) ** 2);
    $hills *= smoothstep(170, 280, $town);
    my $across = abs(river_offset($x, $z));
    $hills *= smoothstep(14, 70, $across);
    my $height = $hills < 0.05 ? 0 : $hills;
    if ($across < 9) {
        $height = -0.3 - 2.2 * (1 - ($across / 9) ** 2);
    } elsif ($across < 14) {
        $height = -0.3 * (14 - $across) / 5;
    }
    return $height;
}

sub height_code {
    my ($height) = @_;
    my $code = int(($height / 0.25 + 38) * 28.736841 + 0.5);
    return $code < 0 ? 0 : $code > 0xFFFF ? 0xFFFF : $code;
}

# Fertility (bits 28-31) and the second ground level (bits 24-27), 0 to 15.
sub fertility {
    my ($x, $z, $height) = @_;
    return 0 if $height < -0.05 || $height > 8;
    return 10 if abs(river_offset($x, $z)) < 80;
    return $height > 0.5 ? 1 : 5;
}

sub ground_level {
    my ($height) = @_;
    return $height > 15 ? 9 : $height > 5 ? 5 : 0;
}

# The copses round the town: eight small stands of deciduous trees on the level ground 40
# units out (past the dirt of the square and the first houses' plots, within a short walk),
# every other one with a boulder or a rock pile at its middle, so that a new town has wood
# and stone to work before its people are sent over the hills.
my @COPSES;
for my $k (0 .. 7) {
    my $a = 3.14159265 * $k / 4 + 0.3;
    push @COPSES, [ $TOWN_X + 40 * cos($a), $TOWN_Z + 40 * sin($a), $k % 2 ];
}

sub copse_seeds {
    my ($x, $z, $column, $row) = @_;
    for my $c (@COPSES) {
        my ($cx, $cz, $stone) = @$c;
        my $d = sqrt(($x - $cx) ** 2 + ($z - $cz) ** 2);
        next if $d > 9;
        if ($stone && $column == int($cx + 576) && $row == int(447 - $cz)) {
            return hash01($column, $row, 3) < 0.5 ? (1 << 16) : (1 << 17);
        }
        return $d > 3 && hash01($column, $row, 1) < 0.12 ? (1 << 19) : 0;
    }
    return 0;
}

# Seeds: stones on the high hills, conifers on the hills, deciduous woods in two places,
# and the copses round the town.
sub seeds {
    my ($x, $z, $height, $column, $row) = @_;
    my $town = sqrt(($x - $TOWN_X) ** 2 + ($z - $TOWN_Z) ** 2);
    return copse_seeds($x, $z, $column, $row) if $town > 28 && $town < 52 && $height == 0;
    return 0 if $town < 190 || $height < -0.05;
    my $bits = 0;
    my $n = hash01($column, $row, 1);
    if ($height > 14 && hash01($column, $row, 2) < 0.004) {
        $bits |= hash01($column, $row, 3) < 0.5 ? (1 << 16) : (1 << 17);
    }
    if ($height > 3 && $height < 26 && $n < 0.03) {
        $bits |= 1 << 18;
    }
    my $wood = ((($x - 330) ** 2 + ($z - 60) ** 2) < 90 ** 2) || ((($x + 250) ** 2 + ($z + 330) ** 2) < 80 ** 2);
    if ($wood && $height < 4 && $n < 0.05) {
        $bits |= 1 << 19;
    }
    return $bits;
}

# --- the data map and everything made from its cells ----------------------------------------

my (@height, @word);
for my $row (0 .. 1023) {
    my $z = 447 - $row;
    for my $column (0 .. 1023) {
        my $x = $column - 576;
        my $h = height_at($x, $z);
        my $w = height_code($h) | seeds($x, $z, $h, $column, $row) | (ground_level($h) << 24)
            | (fertility($x, $z, $h) << 28);
        push @height, $h;
        push @word, $w;
    }
}
write_file("$map/MapData.mpd", pack('l<', 1) . pack('V*', @word));

# The blend maps: Blend_0 holds the weights of grass, meadow, sand and rock, Blend_1 those
# of dirt and moss (its blue and alpha are free for the brush).
my ($blend0, $blend1) = ('', '');
for my $row (0 .. 1023) {
    my $z = 447 - $row;
    for my $column (0 .. 1023) {
        my $x = $column - 576;
        my $h = $height[$row * 1024 + $column];
        my $across = abs(river_offset($x, $z));
        my $rock = smoothstep(9, 22, $h);
        my $sand = $across < 17 ? 1 - smoothstep(13, 17, $across) : 0;
        my $meadow = (1 - smoothstep(50, 90, $across)) * (1 - $rock) * (1 - $sand);
        my $moss = smoothstep(1, 5, $h) * (1 - $rock) * 0.7;
        my $town = sqrt(($x - $TOWN_X) ** 2 + ($z - $TOWN_Z) ** 2);
        my $dirt = (1 - smoothstep(18, 30, $town)) * 0.8;
        my $grass = 1 - $rock - $sand - $meadow - $moss - $dirt;
        $grass = 0 if $grass < 0;
        my $sum = $grass + $meadow + $sand + $rock + $dirt + $moss;
        my @w = map { int(255 * $_ / $sum + 0.5) } ($grass, $meadow, $sand, $rock, $dirt, $moss);
        $blend0 .= pack('C4', @w[0 .. 3]);
        $blend1 .= pack('C4', $w[4], $w[5], 0, 0);
    }
}
write_file("$map/LookupTexture0.dds", dds_header(1024, 1024, 32, \@RGBA_MASKS, 0) . $blend0);
write_file("$map/LookupTexture1.dds", dds_header(1024, 1024, 32, \@RGBA_MASKS, 0) . $blend1);

# A 24-bit top-down bitmap of the map's size, in the form the game itself writes.
sub bitmap {
    my ($pixel) = @_;
    my $rows = '';
    for my $row (0 .. 1023) {
        $rows .= join('', map { $pixel->($row * 1024 + $_) } 0 .. 1023);
    }
    my $image = length($rows);
    return 'BM' . pack('V v v V', 54 + $image, 0, 0, 54)
        . pack('V l< l< v v V V l< l< V V', 40, 1024, -1024, 1, 24, 0, 0, 0, 0, 256, 0) . $rows;
}
write_file("$map/WaterMask.bmp", bitmap(sub { $height[$_[0]] < -0.05 ? "\xFF\xFF\xFF" : "\0\0\0" }));
write_file('HeightMap.bmp', bitmap(sub {
    my $grey = int(($height[$_[0]] + 3) * 6);
    $grey = $grey < 0 ? 0 : $grey > 255 ? 255 : $grey;
    return pack('C3', $grey, $grey, $grey);
}));

# --- the models ------------------------------------------------------------------------------

sub mesh_file {
    my ($vertices, $indices) = @_;
    return utf16('bin201') . utf16_field('XYZNTUV', 20) . pack('l<', scalar(@$vertices) / 11)
        . pack('f<*', @$vertices) . pack('l<', scalar @$indices) . pack('V*', @$indices)
        . pack('l<', 1) . pack('l<*', 0, 0, scalar @$indices);
}

# Terrain chunk: vertex (i, j) is element i * 129 + j at (j - 64, 0, i - 64); quad (r, s)
# is two triangles (r s, r s+1, r+1 s) and (r s+1, r+1 s+1, r+1 s), row by row, so that a
# quad row takes 768 indices.
{
    my (@v, @ix);
    for my $i (0 .. 128) {
        for my $j (0 .. 128) {
            push @v, $j - 64, 0, $i - 64, 0, 1, 0, 1, 0, 0, $j / 8.0, $i / 8.0;
        }
    }
    for my $r (0 .. 127) {
        for my $s (0 .. 127) {
            my $a = $r * 129 + $s;
            push @ix, $a, $a + 1, $a + 129, $a + 1, $a + 130, $a + 129;
        }
    }
    write_file("$map/TerrainChunk.mdl", mesh_file(\@v, \@ix));
}

# Mask chunk: every cell (r, s) has four vertices of its own; corner (di, dj) is element
# r * 512 + di * 256 + 2s + dj, with the cell's own texture corner.
{
    my (@v, @ix);
    for my $r (0 .. 127) {
        for my $di (0 .. 1) {
            for my $s (0 .. 127) {
                for my $dj (0 .. 1) {
                    push @v, $s + $dj - 64, 0, $r + $di - 64, 0, 1, 0, 1, 0, 0, $dj, $di;
                }
            }
        }
    }
    for my $r (0 .. 127) {
        for my $s (0 .. 127) {
            my $a = $r * 512 + 2 * $s;
            push @ix, $a, $a + 1, $a + 256, $a + 1, $a + 257, $a + 256;
        }
    }
    write_file("$map/TerrainMaskChunk.mdl", mesh_file(\@v, \@ix));
}

# Water: one plane over the whole map, 0.8 above the model's place (-64, -1, -64).
write_file("$map/Water.mdl", mesh_file(
    [ -512, 0.8, -512, 0, 1, 0, 1, 0, 0, 0, 0,   512, 0.8, -512, 0, 1, 0, 1, 0, 0, 64, 0,
      -512, 0.8,  512, 0, 1, 0, 1, 0, 0, 0, 64,  512, 0.8,  512, 0, 1, 0, 1, 0, 0, 64, 64 ],
    [ 0, 2, 1, 1, 2, 3 ]));

# An assembly of chunk meshes: mesh k = row x 8 + column at the chunk's centre; each chunk
# has a mesh of its own ("Instanced") since the terrain writes its heights into it.
sub chunk_assembly {
    my ($key, $mesh, $material) = @_;
    my $text = "txt:\n\tKeyName:\t$key\nFrustumRadius:\t800.0000\nMobility:\t0\nHittable:\t0\n";
    for my $row (0 .. 7) {
        for my $column (0 .. 7) {
            my ($cx, $cz) = (-512 + 128 * $column, 384 - 128 * $row);
            $text .= "StaticMesh:\n{\n\tInstanced:\t1\n\tMeshName:\t$mesh\n\tMaterialName:\t$material\n"
                . sprintf("\tPosition:\t%.4f\t0.0000\t%.4f\n", $cx, $cz)
                . "\tStreamDistance:\t100000.0000\n\tDrawDistance:\t100000.0000\n}\n";
        }
    }
    return utf16_text($text);
}
write_file("$map/Terrain.asb", chunk_assembly('TERRAIN', 'TerrainChunk.mdl', 'Terrain.mtr'));
write_file("$map/TerrainMask.asb", chunk_assembly('TERRAIN_MASK', 'TerrainMaskChunk.mdl', 'TerrainMask.mtr'));
write_file("$map/Water.asb", utf16_text("txt:\n\tKeyName:\tWATER\nFrustumRadius:\t800.0000\nMobility:\t0\n"
    . "StaticMesh:\n{\n\tInstanced:\t1\n\tMeshName:\tWater.mdl\n\tMaterialName:\tWater.mtr\n"
    . "\tStreamDistance:\t100000.0000\n\tDrawDistance:\t100000.0000\n}\n"));

# --- the terrain textures -------------------------------------------------------------------

sub texture {
    my ($path, $base, $spread, $seed) = @_;
    my $texels = '';
    for my $y (0 .. 63) {
        for my $x (0 .. 63) {
            my $n = hash01($x, $y, $seed) - 0.5;
            $texels .= pack('C4', (map { my $c = int($_ + $n * $spread); $c < 0 ? 0 : $c > 255 ? 255 : $c } @$base), 255);
        }
    }
    write_file($path, dds_header(64, 64, 32, \@RGBA_MASKS, 0) . $texels);
}
texture('Data/Textures/Terrain/Grass.dds',  [  84, 132,  52 ], 40, 11);
texture('Data/Textures/Terrain/Meadow.dds', [ 120, 160,  60 ], 36, 12);
texture('Data/Textures/Terrain/Sand.dds',   [ 196, 178, 128 ], 30, 13);
texture('Data/Textures/Terrain/Rock.dds',   [ 124, 118, 110 ], 50, 14);
texture('Data/Textures/Terrain/Dirt.dds',   [ 128,  96,  64 ], 30, 15);
texture('Data/Textures/Terrain/Moss.dds',   [  70, 100,  58 ], 30, 16);
texture("$map/Water.dds", [ 40, 90, 140 ], 16, 17);

# --- side files -------------------------------------------------------------------------------

sub chunk_of {
    my ($x, $z) = @_;
    my $column = floor(($x + 576) / 128);
    my $row = floor((448 - $z) / 128);
    $column = $column < 0 ? 0 : $column > 7 ? 7 : $column;
    $row = $row < 0 ? 0 : $row > 7 ? 7 : $row;
    return ($column, $row);
}

sub ground {
    my ($x, $z) = @_;
    return ($x, height_at($x, $z), $z);
}

# Forest plants: decorative ferns (row 0) in the north-eastern wood, one bilberry patch
# (row 1, gatherable: its sort is chosen when a game starts), one empty spot recorded as a
# plant of row -1, and three empty spots.
my @plants = ([ 0, 320.5, 70.5 ], [ 0, 335.5, 52.5 ], [ 0, 350.5, 80.5 ], [ 1, 300.5, 40.5 ], [ -1, 315.5, 95.5 ]);
my $fpt = pack('l< l<', 0, scalar @plants);
for my $p (@plants) {
    my ($row, $x, $z) = @$p;
    my @at = ground($x, $z);
    $fpt .= pack('l< f< f< f< l< l< l<', $row, @at, chunk_of($x, $z), $row == 0 ? 1 : 0);
}
my @spots = ([ -240.5, -300.5 ], [ -260.5, -320.5 ], [ -230.5, -350.5 ]);
$fpt .= pack('l<', scalar @spots);
$fpt .= pack('f< f< f< l< l<', ground(@$_), chunk_of(@$_)) for @spots;
write_file("$map/ForestPlantData.fpt", $fpt);

# Lairs: boars (kind 0, a herd) to the north-west, bears (kind 1) to the south-west, foxes
# (kind 2) to the south-east, each on the level ground between the town and the hills: a
# lair's waypoints need straight lines over even ground, and one that finds none is given up.
my @lairs = ([ 0, -150, 40, 5 ], [ 1, -170, -160, 4 ], [ 2, 40, -150, 7 ]);
my $ldt = pack('l< l<', 0, scalar @lairs);
for my $l (@lairs) {
    my ($kind, $x, $z, $animals) = @$l;
    $ldt .= pack('l< f< f< f< l< l< l<', $kind, ground($x, $z), chunk_of($x, $z), $animals);
}
write_file("$map/LairsData.ldt", $ldt);

# Foliage ("FoliageData.fol"): the positions of the map's six foliage sorts, in the order
# of the level's "Foliage:" block (Grass, TallGrass, Fern, Wildflowers, Reeds, Heather),
# one chunk entry per chunk, row-major. Each sort takes the ground it grows on: short grass
# and flowers on the plain, tall grass on the meadows along the river, reeds on its banks,
# ferns in the wooded hills and heather on the high ground; the town's square stays bare.
sub foliage_sort_at {
    my ($x, $z, $h, $n) = @_;
    return -1 if $h < -0.05;
    my $across = abs(river_offset($x, $z));
    my ($dx, $dz) = ($x + 64, $z + 64);
    return -1 if $dx * $dx + $dz * $dz < 24 * 24;
    return 4 if $across < 17 && $n < 0.30;
    return 5 if $h > 8 && $h < 22 && $n < 0.10;
    return 2 if $h > 3 && $h <= 8 && $n < 0.10;
    return 1 if $across < 60 && $h <= 3 && $n < 0.08;
    return 3 if $h <= 3 && $n < 0.025;
    return 0 if $h <= 3 && $n < 0.13;
    return -1;
}

my $fol = pack('l<', 64);
for my $row (0 .. 7) {
    for my $column (0 .. 7) {
        my ($x0, $z0) = (-576 + 128 * $column, 320 - 128 * $row);
        my @sets = map { [] } 0 .. 5;
        for my $i (0 .. 42) {
            for my $k (0 .. 42) {
                my $x = $x0 + 3 * $i + 0.5 + 2 * hash01($i + 128 * $column, $k + 128 * $row, 21);
                my $z = $z0 + 3 * $k + 0.5 + 2 * hash01($i + 128 * $column, $k + 128 * $row, 22);
                my $h = height_at($x, $z);
                my $sort = foliage_sort_at($x, $z, $h, hash01($i + 128 * $column, $k + 128 * $row, 23));
                push @{ $sets[$sort] }, [ $x, $h, $z ] if $sort >= 0;
            }
        }
        $fol .= pack('l< l< l<', $column, $row, scalar @sets);
        for my $sort (0 .. 5) {
            $fol .= pack('l< l<', $sort, scalar @{ $sets[$sort] });
            $fol .= pack('f< f< f<', @$_) for @{ $sets[$sort] };
        }
    }
}
write_file("$map/FoliageData.fol", $fol);

# The universal field of boulders on the western hill ("RockField.ufd", named by the
# level's "FoliageField:" block, whose position is (-440, 0, 40)): three sectors of
# loose rocks on the slope, each record a rock of one of the field's three models (the
# model list of the foliage table's row "Boulders") lying on the ground, in distance
# groups 0 to 4 in turn. No exclusion spheres. Offsets are relative to the field.
my @field_at = (-440, 0, 40);
my @rock_sectors = ([ -20, 0, -15, 30 ], [ 25, 0, 10, 25 ], [ -5, 0, 35, 20 ]);
my $ufd = 'bin100' . pack('l<', 0) . 'mk01' . pack('l<', scalar @rock_sectors);
$ufd .= pack('f< f< f< f<', @$_) for @rock_sectors;
my @rocks;
for my $s (0 .. $#rock_sectors) {
    my ($sx, undef, $sz, $radius) = @{ $rock_sectors[$s] };
    for my $k (0 .. 19) {
        my $angle = 6.2831853 * hash01($s, $k, 31);
        my $reach = $radius * 0.9 * sqrt(hash01($s, $k, 32));
        my ($x, $z) = ($sx + $reach * cos($angle), $sz + $reach * sin($angle));
        my $y = height_at($field_at[0] + $x, $field_at[2] + $z) - $field_at[1];
        my $scale = 0.6 + 1.4 * hash01($s, $k, 33);
        push @rocks, pack('v C C f< f< f< f<', $s, $k % 5, $k % 3, $scale, $x, $y, $z);
    }
}
$ufd .= 'mk02' . pack('l<', scalar @rocks) . join('', @rocks);
$ufd .= 'mk03' . pack('f<', 60) . 'mkef';
write_file("$map/RockField.ufd", $ufd);

# The map's trees ("TreesData.trd"): a new game on the map creates exactly these instead of
# seeding its own. They stand where the data map's tree seeds are (conifers on the hills,
# the deciduous woods), four seeds in five taken, half a unit off the seed's vertex, at
# least the two sorts' radii apart (the radii, lumber and template rows of the trees
# table, the chances of the level's "Trees:" lists). Ages: a few old trees, some young,
# most grown; none is near its lifespan, which the reader draws. Records in the chunks'
# order (rows, then columns), each chunk's vertices row by row.
my $source = dirname(__FILE__) . '/..';
my (%tree_row, %tree_radius, %tree_lumber);
{
    open(my $in, '<', "$source/Data/Base/Trees.mvds") or die "cannot read the trees table: $!\n";
    while (my $line = <$in>) {
        my @f = split /\t/, $line;
        next unless @f >= 7 && $f[0] =~ /^\d+$/;
        chomp $f[6];
        ($tree_row{$f[1]}, $tree_radius{$f[1]}, $tree_lumber{$f[1]}) = ($f[0], $f[4], $f[6]);
    }
}
my %tree_lists;    # Deciduous, Conifer, Palm: [ name, chance ] in file order
{
    open(my $in, '<', "$source/Data/Maps/Thornmere/Map.lev") or die "cannot read the level file: $!\n";
    my ($in_trees, $list) = (0, undef);
    while (my $line = <$in>) {
        $line =~ s/\s+$//;
        $in_trees = 1 if $line =~ /^Trees:/;
        next unless $in_trees;
        if ($line =~ /^\s*(Deciduous|Conifer|Palm):/) {
            $list = $1;
        } elsif (defined $list && $line =~ /^\s*(\w+)\s+(\d+)$/) {
            push @{ $tree_lists{$list} }, [ $1, $2 ];
        } elsif ($line =~ /^\}/) {
            last;
        }
    }
}

sub tree_sort_of {
    my ($list, $q) = @_;
    for my $entry (@{ $tree_lists{$list} || [] }) {
        return $entry->[0] if $entry->[1] >= $q;
    }
    return (sort { $tree_row{$a} <=> $tree_row{$b} } keys %tree_row)[0];
}

sub tree_lumber {
    my ($name, $age) = @_;
    my $full = $tree_lumber{$name};
    return $age < 24 ? 1 : $age < 36 ? int($full * 0.25) : $age < 48 ? int($full * 0.5)
        : $age < 60 ? int($full * 0.8) : $full;
}

my (@trees, %tree_cells);    # the cells bucket the trees by 16 x 16 squares for the spacing test
sub tree_fits {
    my ($x, $z, $radius) = @_;
    my ($bx, $bz) = (floor($x / 16), floor($z / 16));
    for my $dx (-1 .. 1) {
        for my $dz (-1 .. 1) {
            for my $t (@{ $tree_cells{ ($bx + $dx) . ',' . ($bz + $dz) } || [] }) {
                my $d = sqrt(($t->[0] - $x) ** 2 + ($t->[2] - $z) ** 2);
                return 0 if $d < $radius + $t->[3];
            }
        }
    }
    return 1;
}

for my $r (0 .. 7) {
    for my $c (0 .. 7) {
        for my $i (0 .. 126) {
            for my $j (0 .. 126) {
                my ($column, $row) = (128 * $c + $j, 128 * $r + 127 - $i);
                my $w = $word[$row * 1024 + $column];
                next unless $w & 0x000C0000;
                next unless hash01($column, $row, 41) < 0.8;
                my $pick = hash01($column, $row, 42);
                my $age = $pick < 0.04 ? 96 + int(13 * hash01($column, $row, 43))
                    : $pick < 0.12 ? 1 + int(24 * hash01($column, $row, 43))
                    : $pick < 0.50 ? 36 + int(25 * hash01($column, $row, 43))
                    : 60 + int(25 * hash01($column, $row, 43));
                my $list = ($w & (1 << 18)) ? 'Conifer' : 'Deciduous';
                my $name = tree_sort_of($list, int(101 * hash01($column, $row, 44)));
                my ($x, $z) = ($column - 576 + 0.5, 447 - $row + 0.5);
                next unless tree_fits($x, $z, $tree_radius{$name});
                my $tree = [ $x, $height[$row * 1024 + $column], $z, $tree_radius{$name}, $name, $age, $c, $r,
                             6.2 * int(1000 * hash01($column, $row, 45)) / 1000 ];
                push @trees, $tree;
                push @{ $tree_cells{ floor($x / 16) . ',' . floor($z / 16) } }, $tree;
            }
        }
    }
}
my $trd = pack('l< l<', 1, scalar @trees);
for my $t (@trees) {
    my ($x, $y, $z, undef, $name, $age, $c, $r, $yaw) = @$t;
    $trd .= pack('f< f< f< f< f< f< l< f< l< l< l< l<', $x, $y, $z, 0, $yaw, 0, $tree_row{$name}, $age, $c, $r, 0,
                 tree_lumber($name, $age));
}
write_file("$map/TreesData.trd", $trd);

#!/usr/bin/perl
# Writes the binary twins of the data tree's small models and their textures:
#   make-data-models.pl SOURCE_DATA_FOLDER OUTPUT_FOLDER
# For each text mesh "<name>.mdl.u8" listed below it writes "<name>_bin.mdl" in the
# current binary mesh form ("bin201"), for each text clip file "<name>.ani.u8"
# "<name>_bin.ani" in the binary clip form, and the plain DDS textures the models name.
# The binary files carry exactly the records of their text sources, so that the readers
# of both forms can be checked against each other.
use strict;
use warnings;
use File::Basename qw(dirname);
use lib dirname(__FILE__);
use DataFiles qw(dds_header @RGBA_MASKS);

my ($source, $root) = @ARGV;
die "usage: make-data-models.pl SOURCE_DATA_FOLDER OUTPUT_FOLDER\n" unless $source && $root;

my @MESHES = ('Models/Signpost/Signpost', 'Models/Banner/Banner');
my @CLIPS  = ('Models/Banner/Banner');

# Floats of a text vertex record after its running index, and integers stored as bytes.
my %FORMATS = (
    'XYZ'          => [3, 0],
    'XYZNTUV'      => [11, 0],
    'XYZNTUVUV'    => [13, 0],
    'XYZNTUVSKINN' => [15, 4],
);

sub tokens_of {
    my ($path) = @_;
    open(my $in, '<:raw', $path) or die "cannot read $path: $!\n";
    local $/;
    my $text = <$in>;
    close($in);
    die "$path: the model sources are plain ASCII\n" if $text =~ /[^\x00-\x7f]/;
    return [grep { length } split(/\s+/, $text)];
}

sub write_file { DataFiles::write_data_file($root, @_) }

# ASCII text as UTF-16 little-endian units.
sub utf16 {
    return pack('v*', unpack('C*', $_[0]));
}

# A UTF-16 text in a field of the given number of units, padded with zero units.
sub utf16_field {
    my ($text, $units) = @_;
    my $bytes = utf16($text);
    die "text <$text> does not fit $units units\n" if length($bytes) / 2 >= $units;
    return $bytes . ("\0" x ($units * 2 - length($bytes)));
}

sub expect {
    my ($tokens, $i, $word) = @_;
    die "expected <$word>, found <$tokens->[$i]>\n" unless defined $tokens->[$i] && $tokens->[$i] eq $word;
}

sub mesh_twin {
    my ($name) = @_;
    my $t = tokens_of("$source/$name.mdl.u8");
    my ($format, $vertices, $indices, $subsets) = ('', '', '', '');
    my ($n, $m, $s) = (0, 0, 0);
    for (my $i = 0; $i < @$t; $i++) {
        if ($t->[$i] eq 'Vertices:') {
            expect($t, $i + 1, '{');
            $format = $t->[$i + 2];
            $n = $t->[$i + 3];
            my ($floats, $bytes) = @{ $FORMATS{$format} or die "format $format has no binary form\n" };
            $i += 4;
            for my $v (1 .. $n) {
                $i++;                                  # running index
                $vertices .= pack('f<*', @$t[$i .. $i + $floats - 1]);
                $i += $floats;
                $vertices .= pack('C*', @$t[$i .. $i + $bytes - 1]);
                $i += $bytes;
            }
            expect($t, $i, '}');
        } elsif ($t->[$i] eq 'Indices:') {
            expect($t, $i + 1, '{');
            $m = $t->[$i + 2];
            $i += 3;
            $indices = pack('V*', @$t[$i .. $i + $m - 1]);
            $i += $m;
            expect($t, $i, '}');
        } elsif ($t->[$i] eq 'Subsets:') {
            expect($t, $i + 1, '{');
            $s = $t->[$i + 2];
            $i += 3;
            $subsets = pack('l<*', @$t[$i .. $i + 3 * $s - 1]);
            $i += 3 * $s;
            expect($t, $i, '}');
        }
    }
    die "$name: no vertex block\n" unless $format;
    write_file("Data/${name}_bin.mdl", utf16('bin201') . utf16_field($format, 20)
        . pack('l<', $n) . $vertices . pack('l<', $m) . $indices . pack('l<', $s) . $subsets);
}

# Reads the block after the token at $$i ("{" ... "}"), calling $on->(key) for keys.
sub block {
    my ($t, $i, $on) = @_;
    expect($t, ++$$i, '{');
    while (++$$i < @$t && $t->[$$i] ne '}') {
        $on->($t->[$$i]);
    }
}

sub clip_twin {
    my ($name) = @_;
    my $t = tokens_of("$source/$name.ani.u8");
    my (@bones, @clips);
    for (my $i = 1; $i < @$t; $i++) {
        if ($t->[$i] eq 'Bones:') {
            block($t, \$i, sub {
                return unless $_[0] eq 'Bone:';
                my %bone = (parent => 0, matrix => [(0) x 16]);
                block($t, \$i, sub {
                    my $key = $_[0];
                    if ($key eq 'Name:') { $bone{name} = $t->[++$i]; }
                    elsif ($key eq 'ParentId:') { $bone{parent} = $t->[++$i]; }
                    elsif ($key eq 'Matrix:') { $bone{matrix} = [@$t[$i + 1 .. $i + 16]]; $i += 16; }
                });
                push @bones, \%bone;
            });
        } elsif ($t->[$i] eq 'Animations:') {
            block($t, \$i, sub {
                my $key = $_[0];
                if ($key eq 'TransformationSort:') { $i++; return; }
                return unless $key eq 'Animation:';
                my %clip = (name => $t->[++$i], tracks => {});
                block($t, \$i, sub {
                    return unless $_[0] eq 'Bone:';
                    my ($track, @keys) = ('');
                    block($t, \$i, sub {
                        my $k = $_[0];
                        if ($k eq 'Name:') { $track = $t->[++$i]; return; }
                        return unless $k eq 'Keyframe:';
                        my @key = (0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1);
                        block($t, \$i, sub {
                            my $f = $_[0];
                            if ($f eq 'Time:') { $key[0] = $t->[++$i]; }
                            elsif ($f eq 'Position:') { @key[1 .. 3] = @$t[$i + 1 .. $i + 3]; $i += 3; }
                            elsif ($f eq 'Scale:') { @key[4 .. 6] = @$t[$i + 1 .. $i + 3]; $i += 3; }
                            elsif ($f eq 'RotationQuat:') { @key[7 .. 10] = @$t[$i + 1 .. $i + 4]; $i += 4; }
                        });
                        push @keys, \@key;
                    });
                    $clip{tracks}{$track} = \@keys;
                });
                push @clips, \%clip;
            });
        }
    }
    my $out = 'bin' . 'ver' . pack('l<', 1) . pack('l<', scalar @bones);
    for my $bone (@bones) {
        $out .= utf16_field($bone->{name}, 64) . pack('l<', $bone->{parent}) . ("\0" x 12)
            . pack('f<16', @{ $bone->{matrix} });
    }
    $out .= pack('l<', scalar @clips);
    for my $clip (@clips) {
        $out .= utf16_field($clip->{name}, 128);
        for my $bone (@bones) {
            my $keys = $clip->{tracks}{ $bone->{name} } || [];
            $out .= utf16_field($bone->{name}, 128) . pack('l<', scalar @$keys);
            $out .= pack('f<11', @$_) for @$keys;
        }
    }
    write_file("Data/${name}_bin.ani", $out);
}

# An uncompressed 32-bit RGBA DDS of side x side texels from a texel function.
sub dds {
    my ($side, $texel) = @_;
    my $texels = '';
    for my $y (0 .. $side - 1) {
        $texels .= pack('C4', $texel->($_, $y)) for 0 .. $side - 1;
    }
    return dds_header($side, $side, 32, \@RGBA_MASKS, 0) . $texels;
}

mesh_twin($_) for @MESHES;

# The engine's own meshes, computed here in the binary form: one XYZNTUV subset each.
sub generated_mesh {
    my ($path, $vertices, $indices) = @_;
    my $body = join('', map { pack('f<*', @$_) } @$vertices);
    write_file($path, utf16('bin201') . utf16_field('XYZNTUV', 20) . pack('l<', scalar @$vertices) . $body
        . pack('l<', scalar @$indices) . pack('V*', @$indices) . pack('l<', 1) . pack('l<*', 0, 0, scalar @$indices));
}

# An engine mesh in the text form (UTF-16 with a byte-order mark) with its own material
# block, for meshes registered without a material file: one XYZNTUV subset.
sub text_mesh_with_material {
    my ($path, $material, $vertices, $indices) = @_;
    my $n = scalar @$vertices;
    my $text = "txt\n" . $material . "Mesh:\n{\n\tVertices:\n\t{\n\t\tXYZNTUV\t$n\n";
    for my $i (0 .. $n - 1) {
        $text .= "\t\t" . join("\t", $i, map { sprintf('%.6f', $_) } @{ $vertices->[$i] }) . "\n";
    }
    my $count = scalar @$indices;
    $text .= "\t}\n\tIndices:\n\t{\n\t\t$count\n";
    for (my $i = 0; $i < $count; $i += 6) {
        my $last = $i + 5 < $count ? $i + 5 : $count - 1;
        $text .= "\t\t" . join("\t", @$indices[$i .. $last]) . "\n";
    }
    $text .= "\t}\n\tSubsets:\n\t{\n\t\t1\n\t\t0\t0\t$count\n\t}\n}\n";
    write_file($path, "\xFF\xFE" . utf16($text));
}

# A sphere of diameter 1 around the origin (the debug spheres scale it by twice their radius).
sub sphere {
    my ($rings, $segments) = @_;
    my $pi = 4 * atan2(1, 1);
    my (@v, @i);
    for my $r (0 .. $rings) {
        my $theta = $pi * $r / $rings;
        for my $s (0 .. $segments) {
            my $phi = 2 * $pi * $s / $segments;
            my ($nx, $ny, $nz) = (sin($theta) * cos($phi), cos($theta), sin($theta) * sin($phi));
            push @v, [0.5 * $nx, 0.5 * $ny, 0.5 * $nz, $nx, $ny, $nz, -sin($phi), 0, cos($phi),
                      $s / $segments, $r / $rings];
        }
    }
    for my $r (0 .. $rings - 1) {
        for my $s (0 .. $segments - 1) {
            my $a = $r * ($segments + 1) + $s;
            my $b = $a + $segments + 1;
            push @i, $a, $a + 1, $b, $a + 1, $b + 1, $b;
        }
    }
    return (\@v, \@i);
}

# A cube of edge 1 around the origin, four vertices per face.
sub cube {
    my (@v, @i);
    my @faces = ([[1, 0, 0], [0, 0, 1]], [[-1, 0, 0], [0, 0, -1]], [[0, 1, 0], [1, 0, 0]],
                 [[0, -1, 0], [1, 0, 0]], [[0, 0, 1], [-1, 0, 0]], [[0, 0, -1], [1, 0, 0]]);
    for my $f (@faces) {
        my ($n, $t) = @$f;
        my @b = ($n->[1] * $t->[2] - $n->[2] * $t->[1], $n->[2] * $t->[0] - $n->[0] * $t->[2],
                 $n->[0] * $t->[1] - $n->[1] * $t->[0]);
        my $base = scalar @v;
        for my $c ([-1, -1], [1, -1], [-1, 1], [1, 1]) {
            my @p = map { 0.5 * ($n->[$_] + $c->[0] * $t->[$_] + $c->[1] * $b[$_]) } 0 .. 2;
            push @v, [@p, @$n, @$t, ($c->[0] + 1) / 2, (1 - $c->[1]) / 2];
        }
        push @i, $base, $base + 2, $base + 1, $base + 1, $base + 2, $base + 3;
    }
    return (\@v, \@i);
}

text_mesh_with_material('MorvaData/Models/Sphere/NebulaSphere.mdl', <<'MATERIAL', sphere(8, 12));
Material:
{
	Name:	DebugSphere
	Shader:	XYZNTUV	Data\Shaders\qdl_debug_sphere.fx
	RasterizerMode:	1
	BlendMode:	0
	DepthMode:	1
	ShadowCast:	0
	DiffuseColor:	1.0000	1.0000	1.0000	1.0000
}
MATERIAL
generated_mesh('Data/Shaders/PBR/Cube.mdl', cube());

# The billboard parts' five shapes, each of size 1 around the origin: a plane (facing +z),
# a sphere, its upper half, both halves apart by a hair (the two sides of a dome), and a
# camera quad (facing -z).
sub quad_mesh {
    my ($z, $nz) = @_;
    my @v = map { [0.5 * $_->[0], 0.5 * $_->[1], $z, 0, 0, $nz, 1, 0, 0, ($_->[0] + 1) / 2, (1 - $_->[1]) / 2] }
        ([-1, -1], [1, -1], [-1, 1], [1, 1]);
    return (\@v, $nz > 0 ? [0, 1, 2, 1, 3, 2] : [0, 2, 1, 1, 2, 3]);
}
sub upper_half {
    my ($v, $i, $shift) = @_;
    my (@keep, @idx);
    for (my $k = 0; $k < @$i; $k += 3) {
        my @t = @$i[$k .. $k + 2];
        next if grep { $v->[$_][1] < -1e-6 } @t;
        push @idx, @t;
    }
    my @moved = map { my @c = @$_; $c[1] += $shift; \@c } @$v;
    return (\@moved, \@idx);
}
generated_mesh('Data/Models/Shockwave/Plane.mdl', quad_mesh(0, 1));
generated_mesh('Data/Models/Shockwave/Sphere.mdl', sphere(8, 12));
generated_mesh('Data/Models/Shockwave/HalfSphere.mdl', upper_half(sphere(8, 12), 0));
{
    my ($uv, $ui) = upper_half(sphere(8, 12), 0.001);
    my @lower = map { my @c = @$_; $c[1] = -$c[1]; $c[4] = -$c[4]; \@c } @$uv;
    my $n = scalar @$uv;
    my @li;
    for (my $k = 0; $k < @$ui; $k += 3) {
        push @li, $ui->[$k] + $n, $ui->[$k + 2] + $n, $ui->[$k + 1] + $n;
    }
    generated_mesh('Data/Models/Shockwave/TwoHalfSphere.mdl', [@$uv, @lower], [@$ui, @li]);
}
generated_mesh('Data/Models/Shockwave/Billboard.mdl', quad_mesh(0, -1));
clip_twin($_) for @CLIPS;

# Wood: brown with darker vertical grain lines; board: lighter planks; cloth: red weave.
write_file('Data/Models/Signpost/SignpostWood.dds',
    dds(16, sub { my ($x) = @_; ($x % 5 == 0) ? (92, 60, 32, 255) : (128, 86, 48, 255) }));
write_file('Data/Models/Signpost/SignpostBoard.dds',
    dds(16, sub { my ($x, $y) = @_; ($y % 8 == 0) ? (120, 90, 56, 255) : (176, 136, 88, 255) }));
write_file('Data/Models/Signpost/SignpostWoodNormal.dds', dds(4, sub { (128, 128, 255, 255) }));
# Villager: a plain brown-grey cloth with a darker seam every fourth line, and a skin tone.
write_file('Data/Models/Characters/VillagerCloth.dds',
    dds(16, sub { my ($x, $y) = @_; ($y % 4 == 0) ? (88, 72, 56, 255) : (120, 100, 78, 255) }));
write_file('Data/Models/Characters/VillagerSkin.dds', dds(4, sub { (214, 170, 130, 255) }));
write_file('Data/Models/Characters/VillagerNormal.dds', dds(4, sub { (128, 128, 255, 255) }));
write_file('Data/Models/Banner/BannerCloth.dds',
    dds(16, sub { my ($x, $y) = @_; (($x + $y) % 2) ? (150, 24, 24, 255) : (180, 36, 36, 255) }));
# The pennant's cloth: the same weave undyed, so that the pennant's own material colour
# (blue) is what shows; the banner's red weave under that colour was a near-black purple.
write_file('Data/Models/Banner/PennantCloth.dds',
    dds(16, sub { my ($x, $y) = @_; (($x + $y) % 2) ? (214, 210, 200, 255) : (236, 232, 222, 255) }));

#!/usr/bin/perl
# Writes the editor's display models as text meshes with their materials: the light marker
# (a small box), the turret arc (a flat plate), the bounding-box display (a unit box), the
# bounding-sphere display (a copy of the engine's unit sphere). The nebula sphere and the
# cube capture's cube come from make-data-models.pl. Run from the repository root: perl tools/make-editor-models.pl
use strict;
use warnings;
use File::Path qw(make_path);

sub write_file {
    my ($path, $text) = @_;
    (my $folder = $path) =~ s{/[^/]*$}{};
    make_path($folder);
    open(my $fh, '>', $path) or die "$path: $!";
    print $fh $text;
    close($fh);
}

sub material {
    my ($name) = @_;
    return "txt\nMaterial:\n{\n\tName:\t$name\n\tShader:\tXYZNTUV\tData\\Shaders\\qdl_simply_vs.fx\n\tRasterizerMode:\t1\n"
         . "\tBlendMode:\t0\n\tDepthMode:\t0\n\tShadowCast:\t0\n\tShadowAccept:\t0\n"
         . "\tDiffuseColor:\t1.0000\t1.0000\t1.0000\t1.0000\n}\n";
}

# A box of half sizes (hx, hy, hz) around the origin: 24 vertices, 36 indices.
sub box_mesh {
    my ($hx, $hy, $hz) = @_;
    my @faces = ([[1, 0, 0], [0, 0, 1]], [[-1, 0, 0], [0, 0, -1]], [[0, 1, 0], [1, 0, 0]], [[0, -1, 0], [-1, 0, 0]],
                 [[0, 0, 1], [-1, 0, 0]], [[0, 0, -1], [1, 0, 0]]);
    my ($v, $i, $n) = ('', '', 0);
    for my $f (@faces) {
        my ($nrm, $tan) = @$f;
        my @bit = ($nrm->[1] * $tan->[2] - $nrm->[2] * $tan->[1], $nrm->[2] * $tan->[0] - $nrm->[0] * $tan->[2],
                   $nrm->[0] * $tan->[1] - $nrm->[1] * $tan->[0]);
        for my $corner ([-1, -1], [1, -1], [1, 1], [-1, 1]) {
            my @p = map { $nrm->[$_] + $tan->[$_] * $corner->[0] + $bit[$_] * $corner->[1] } 0 .. 2;
            $v .= sprintf("\t\t%d\t%.4f\t%.4f\t%.4f\t%d\t%d\t%d\t%d\t%d\t%d\t%.1f\t%.1f\n", $n, $p[0] * $hx, $p[1] * $hy,
                          $p[2] * $hz, @$nrm, @$tan, ($corner->[0] + 1) / 2, ($corner->[1] + 1) / 2);
            $n++;
        }
        my $b = $n - 4;
        $i .= sprintf("\t\t%d\t%d\t%d\t%d\t%d\t%d\n", $b, $b + 2, $b + 1, $b, $b + 3, $b + 2);
    }
    return "txt\nMesh:\n{\n\tVertices:\n\t{\n\t\tXYZNTUV\t24\n$v\t}\n\tIndices:\n\t{\n\t\t36\n$i\t}\n"
         . "\tSubsets:\n\t{\n\t\t1\n\t\t0\t0\t36\n\t}\n}\n";
}

my %boxes = (
    'MorvaData/Models/Light/Light'         => [0.1, 0.1, 0.1],
    'MorvaData/Models/TurretArc/TurretArc' => [0.5, 0.02, 0.5],
    'MorvaData/Models/Box/Box'             => [0.5, 0.5, 0.5],
);
for my $path (sort keys %boxes) {
    (my $name = $path) =~ s{.*/}{};
    write_file("$path.mdl.u8", box_mesh(@{ $boxes{$path} }));
    write_file("$path.mtr", material($name));
}
open(my $in, '<', 'MorvaData/Models/Sphere/Sphere.mdl.u8') or die "the engine's sphere: $!";
local $/;
my $sphere = <$in>;
close($in);
write_file('MorvaData/Models/Sphere/SphereMesh.mdl.u8', $sphere);
write_file('MorvaData/Models/Sphere/SphereMesh.mtr', material('SphereMesh'));

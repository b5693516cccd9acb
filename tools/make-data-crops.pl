#!/usr/bin/perl
# Writes the farm field models of the data tree:
#   make-data-crops.pl DATA_FOLDER
# The base field (a tilled plate 20 units square; every farm's ground model is a copy
# scaled to its tiles), the wheat plants of the three growth stages (tufts, young stalks,
# ripe stalks with ears), the field decoration (a scarecrow) and the winter ornament (a
# snowman). Each model is a few boxes: the text mesh "<model>.mdl.u8", the text assembly
# "<model>.asb.u8" and the materials "<model>.mtr". The outputs are kept in the tree; run
# it again after changing a shape below.
use strict;
use warnings;
use File::Path qw(make_path);

my ($root) = @ARGV;
die "usage: make-data-crops.pl DATA_FOLDER\n" unless $root;

my %COLOURS = (Soil => [0.36, 0.25, 0.15], Sprout => [0.42, 0.62, 0.22], Stalk => [0.46, 0.58, 0.20],
               Straw => [0.80, 0.68, 0.30], Ear => [0.88, 0.74, 0.36], Timber => [0.50, 0.35, 0.20],
               Cloth => [0.55, 0.20, 0.16], Snow => [0.94, 0.95, 0.98], Coal => [0.10, 0.10, 0.10]);

# Stalks of a plant: [x, z, height, half width, material], an ear on top when given.
sub stalks {
    my ($height, $material, $ear) = @_;
    my @boxes;
    for my $p ([-0.18, -0.12], [0.15, -0.16], [0.02, 0.17], [-0.20, 0.14], [0.21, 0.10]) {
        my ($x, $z) = @$p;
        push @boxes, [$x - 0.03, 0, $z - 0.03, $x + 0.03, $height, $z + 0.03, $material];
        push @boxes, [$x - 0.05, $height, $z - 0.05, $x + 0.05, $height + 0.18, $z + 0.05, $ear] if $ear;
    }
    return \@boxes;
}

my %MODELS = (
    'Fields/BaseField/BaseField' => [[-10, 0, -10, 10, 0.4, 10, 'Soil']],
    'Crops/WheatStage0'          => stalks(0.25, 'Sprout'),
    'Crops/WheatStage1'          => stalks(0.55, 'Stalk'),
    'Crops/WheatStage2'          => stalks(0.85, 'Straw', 'Ear'),
    'Decorations/Scarecrow'      => [[-0.05, 0, -0.05, 0.05, 1.8, 0.05, 'Timber'], [-0.6, 1.3, -0.04, 0.6, 1.38, 0.04, 'Timber'],
                                     [-0.25, 0.9, -0.12, 0.25, 1.45, 0.12, 'Cloth'], [-0.14, 1.5, -0.14, 0.14, 1.78, 0.14, 'Straw']],
    'Ornaments/Snowman'          => [[-0.4, 0, -0.4, 0.4, 0.7, 0.4, 'Snow'], [-0.28, 0.7, -0.28, 0.28, 1.15, 0.28, 'Snow'],
                                     [-0.18, 1.15, -0.18, 0.18, 1.45, 0.18, 'Snow'], [-0.2, 1.45, -0.2, 0.2, 1.5, 0.2, 'Coal']],
);

my (@vertices, @faces);

sub quad {
    my ($material, $normal, @corners) = @_;
    my $tangent = abs($normal->[0]) > 0.9 ? [0, 0, 1] : [1, 0, 0];
    my @uv = ([0, 1], [0, 0], [1, 0], [1, 1]);
    my $first = scalar(@vertices);
    push @vertices, [@{ $corners[$_] }, @$normal, @$tangent, @{ $uv[$_] }] for 0 .. 3;
    # Corners go round the face so that (b - a) x (c - a) points along the normal.
    push @faces, [$material, [$first, $first + 1, $first + 2, $first, $first + 2, $first + 3]];
}

sub box {
    my ($x0, $y0, $z0, $x1, $y1, $z1, $m) = @_;
    quad($m, [0, 0, -1], [$x0, $y0, $z0], [$x0, $y1, $z0], [$x1, $y1, $z0], [$x1, $y0, $z0]);
    quad($m, [0, 0, 1], [$x1, $y0, $z1], [$x1, $y1, $z1], [$x0, $y1, $z1], [$x0, $y0, $z1]);
    quad($m, [-1, 0, 0], [$x0, $y0, $z1], [$x0, $y1, $z1], [$x0, $y1, $z0], [$x0, $y0, $z0]);
    quad($m, [1, 0, 0], [$x1, $y0, $z0], [$x1, $y1, $z0], [$x1, $y1, $z1], [$x1, $y0, $z1]);
    quad($m, [0, 1, 0], [$x0, $y1, $z0], [$x0, $y1, $z1], [$x1, $y1, $z1], [$x1, $y1, $z0]);
}

sub write_file {
    my ($path, $text) = @_;
    open(my $out, '>:raw', $path) or die "cannot write $path: $!\n";
    print $out $text;
    close($out);
}

sub f4 { return sprintf('%.4f', $_[0]); }

for my $path (sort keys %MODELS) {
    my ($sub, $model) = $path =~ m{^(.*)/([^/]+)$};
    my $folder = "$root/Models/Farms/$sub";
    make_path($folder);
    @vertices = ();
    @faces = ();
    box(@$_) for @{ $MODELS{$path} };
    my @materials = grep { my $m = $_; grep { $_->[0] eq $m } @faces } sort keys %COLOURS;
    my %slot = map { $materials[$_] => $_ } 0 .. $#materials;
    my (@indices, @subsets);
    for my $m (@materials) {
        my $start = scalar(@indices);
        push @indices, @{ $_->[1] } for grep { $_->[0] eq $m } @faces;
        push @subsets, "\t\t$slot{$m}\t$start\t" . scalar(@indices);
    }
    my ($top) = sort { $b <=> $a } map { $_->[1] } @vertices;
    my ($wide) = sort { $b <=> $a } map { abs($_->[0]), abs($_->[2]) } @vertices;
    my $mesh = "txt\nMesh:\n{\n\tVertices:\n\t{\n\t\tXYZNTUV\t" . scalar(@vertices) . "\n";
    $mesh .= "\t\t$_\t" . join("\t", map { f4($_) } @{ $vertices[$_] }) . "\n" for 0 .. $#vertices;
    $mesh .= "\t}\n\tIndices:\n\t{\n\t\t" . scalar(@indices) . "\n";
    for (my $i = 0; $i < @indices; $i += 3) {
        $mesh .= "\t\t" . join("\t", @indices[$i .. $i + 2]) . "\n";
    }
    $mesh .= "\t}\n\tSubsets:\n\t{\n\t\t" . scalar(@subsets) . "\n" . join("\n", @subsets) . "\n\t}\n}\n";
    write_file("$folder/$model.mdl.u8", $mesh);

    my $mtr = "txt\n";
    for my $m (@materials) {
        $mtr .= "Material:\n{\n\tName:\t$model$m\n\tShader:\tXYZNTUV\tData\\Shaders\\qdl_pbr_shader.fx\n"
            . "\tRasterizerMode:\t1\n\tBlendMode:\t0\n\tDepthMode:\t0\n\tShadowCast:\t1\n\tShadowAccept:\t1\n"
            . "\tDiffuseColor:\t" . join("\t", map { f4($_) } @{ $COLOURS{$m} }, 1) . "\n\tpbrGlossiness:\t0.2000\n"
            . "\tpbrSpecularLevel:\t0.1000\n\tTexture:\n\t{\n\t\tName:\tData\\Textures\\Terrain\\Dirt.dds\n"
            . "\t\tSlot:\t0\n\t\tType:\tFromFile\n\t}\n}\n";
    }
    write_file("$folder/$model.mtr", $mtr);

    my $radius = f4(sqrt($wide * $wide * 2 + $top * $top / 4) + 0.5);
    my $asb = "txt:\n\tKeyName:\t" . uc($model) . "\nFrustumRadius:\t$radius\nMobility:\t0\nMass:\t10.0000\n"
        . "Hittable:\t0\nHitSphereDistance:\t200.0000\nHitModelDistance:\t100.0000\nAABBUse:\t1\n"
        . "AABBCenter:\t0.0000\t" . f4($top / 2) . "\t0.0000\nAABBSize:\t" . f4($wide) . "\t" . f4($top / 2) . "\t" . f4($wide) . "\n"
        . "StaticMesh:\n{\n\tInstanced:\t0\n\tMeshName:\t$model.mdl\n\tMaterialName:\t$model.mtr\n"
        . "\tPosition:\t0.0000\t0.0000\t0.0000\n\tRotation:\t0.0000\t0.0000\t0.0000\n"
        . "\tAngularVelocity:\t0.0000\t0.0000\t0.0000\n\tStreamDistance:\t600.0000\n\tDrawDistance:\t400.0000\n"
        . "\tAditionalSort:\tDEFAULT\n\tScale:\t1.0000\t1.0000\t1.0000\n\tDrawShadowDistance:\t150.0000\n}\n";
    write_file("$folder/$model.asb.u8", $asb);
}

#!/usr/bin/perl
# Writes the orchards' models of the data tree:
#   make-data-orchards.pl DATA_FOLDER
# The apple tree of the three growth stages (a sapling, a young tree and a grown tree: a
# trunk of one box under a crown of boxes), its blossom (small pink tufts) and its fruit
# (small red boxes), each standing on y = 0 at the tree's foot. The blossom and the fruit
# are one small mesh placed several times in the assembly, so that the game can show or
# drop them one mesh at a time. Each model is the text mesh "<model>.mdl.u8", the text
# assembly "<model>.asb.u8" and the materials "<model>.mtr". The outputs are kept in the
# tree; run it again after changing a shape below.
use strict;
use warnings;
use File::Path qw(make_path);

my ($root) = @ARGV;
die "usage: make-data-orchards.pl DATA_FOLDER\n" unless $root;

my %COLOURS = (Bark => [0.38, 0.26, 0.16], Leaf => [0.30, 0.52, 0.20], Young => [0.42, 0.62, 0.24],
               Blossom => [0.96, 0.80, 0.86], Apple => [0.78, 0.16, 0.12]);

# A tree: trunk height and half width, crown half width and height.
sub tree {
    my ($trunk, $thick, $crown, $height, $leaf) = @_;
    return [[-$thick, 0, -$thick, $thick, $trunk, $thick, 'Bark'],
            [-$crown, $trunk, -$crown, $crown, $trunk + $height, $crown, $leaf],
            [-$crown * 0.6, $trunk + $height, -$crown * 0.6, $crown * 0.6, $trunk + $height * 1.3, $crown * 0.6, $leaf]];
}

my %MODELS = (
    'Farms/Orchards/AppleTree0'   => tree(0.4, 0.03, 0.2, 0.3, 'Young'),
    'Farms/Orchards/AppleTree1'   => tree(0.9, 0.06, 0.5, 0.7, 'Young'),
    'Farms/Orchards/AppleTree2'   => tree(1.3, 0.10, 0.9, 1.2, 'Leaf'),
    'Farms/Orchards/AppleBlossom' => [[-0.08, 0, -0.08, 0.08, 0.12, 0.08, 'Blossom']],
    'Farms/Orchards/AppleFruit'   => [[-0.05, 0, -0.05, 0.05, 0.10, 0.05, 'Apple']],
);
# Where the copies of the small meshes hang on a grown crown.
my @CROWN_SPOTS = ([0.7, 1.6, 0.2], [-0.6, 1.8, 0.4], [0.2, 2.2, -0.7], [-0.3, 1.5, -0.6], [0.5, 2.4, 0.5],
                   [-0.7, 2.1, -0.1], [0.0, 2.7, 0.1], [0.8, 2.0, -0.4]);
my %SPOTS = ('AppleBlossom' => [@CROWN_SPOTS], 'AppleFruit' => [@CROWN_SPOTS[0 .. 5]]);

my (@vertices, @faces);

sub quad {
    my ($material, $normal, @corners) = @_;
    my $tangent = abs($normal->[0]) > 0.9 ? [0, 0, 1] : [1, 0, 0];
    my @uv = ([0, 1], [0, 0], [1, 0], [1, 1]);
    my $first = scalar(@vertices);
    push @vertices, [@{ $corners[$_] }, @$normal, @$tangent, @{ $uv[$_] }] for 0 .. 3;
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

sub static_mesh {
    my ($model, $at) = @_;
    return "StaticMesh:\n{\n\tInstanced:\t0\n\tMeshName:\t$model.mdl\n\tMaterialName:\t$model.mtr\n"
        . "\tPosition:\t" . join("\t", map { f4($_) } @$at) . "\n\tRotation:\t0.0000\t0.0000\t0.0000\n"
        . "\tAngularVelocity:\t0.0000\t0.0000\t0.0000\n\tStreamDistance:\t600.0000\n\tDrawDistance:\t400.0000\n"
        . "\tAditionalSort:\tDEFAULT\n\tScale:\t1.0000\t1.0000\t1.0000\n\tDrawShadowDistance:\t150.0000\n}\n";
}

for my $path (sort keys %MODELS) {
    my ($sub, $model) = $path =~ m{^(.*)/([^/]+)$};
    my $folder = "$root/Models/$sub";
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

    # The blossom and the fruit hang their copies over the grown crown; a tree stands where placed.
    my $spots = $SPOTS{$model} || [[0, 0, 0]];
    my $span = $SPOTS{$model} ? 1.0 : $wide;
    my $height = $SPOTS{$model} ? 3.0 : $top;
    my $radius = f4(sqrt($span * $span * 2 + $height * $height / 4) + 0.5);
    my $asb = "txt:\n\tKeyName:\t" . uc($model) . "\nFrustumRadius:\t$radius\nMobility:\t0\nMass:\t10.0000\n"
        . "Hittable:\t0\nHitSphereDistance:\t200.0000\nHitModelDistance:\t100.0000\nAABBUse:\t1\n"
        . "AABBCenter:\t0.0000\t" . f4($height / 2) . "\t0.0000\nAABBSize:\t" . f4($span) . "\t" . f4($height / 2) . "\t" . f4($span) . "\n";
    $asb .= static_mesh($model, $_) for @$spots;
    write_file("$folder/$model.asb.u8", $asb);
}

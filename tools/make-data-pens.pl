#!/usr/bin/perl
# Writes the animal pens' and the field carriages' models of the data tree:
#   make-data-pens.pl DATA_FOLDER
# The six domestic animals (a body, a head and four legs of boxes, facing +z and standing
# on y = 0), the pen's fence (80 pieces of one post-and-rail mesh, each one tile long
# along its +z, which the game lays out along the pen's sides), the small shed, and the
# carriage: a root assembly whose children are, in this order, its two wheels (each
# centred on its axle, so that a spin about x turns it in place), the painted box, the
# horse in front of it and three sacks of cargo on the box. Each
# model is the text mesh "<model>.mdl.u8", the text assembly "<model>.asb.u8" and the
# materials "<model>.mtr". The outputs are kept in the tree; run it again after changing
# a shape below.
use strict;
use warnings;
use File::Path qw(make_path);

my ($root) = @ARGV;
die "usage: make-data-pens.pl DATA_FOLDER\n" unless $root;

my %COLOURS = (White => [0.92, 0.90, 0.84], Red => [0.62, 0.30, 0.18], Pink => [0.86, 0.58, 0.52],
               Wool => [0.88, 0.86, 0.80], Brown => [0.45, 0.33, 0.22], Grey => [0.50, 0.48, 0.46],
               Dark => [0.15, 0.12, 0.10], Beak => [0.90, 0.62, 0.16], Timber => [0.50, 0.35, 0.20],
               Thatch => [0.74, 0.62, 0.32]);

# An animal: body length, body height, leg height, head size, body and leg materials.
sub animal {
    my ($length, $height, $leg, $head, $body, $legs) = @_;
    my $w = $height * 0.45;
    my ($l2) = $length / 2;
    my @boxes = ([-$w, $leg, -$l2, $w, $leg + $height, $l2, $body],
                 [-$head / 2, $leg + $height * 0.6, $l2, $head / 2, $leg + $height * 0.6 + $head, $l2 + $head, $body]);
    for my $x (-$w * 0.7, $w * 0.7) {
        for my $z (-$l2 * 0.7, $l2 * 0.7) {
            push @boxes, [$x - 0.05, 0, $z - 0.05, $x + 0.05, $leg, $z + 0.05, $legs];
        }
    }
    return \@boxes;
}

my %MODELS = (
    'AnimalsDomestic/Hen/Hen'        => [@{ animal(0.35, 0.25, 0.12, 0.14, 'White', 'Beak') }],
    'AnimalsDomestic/Cow/CowRed'     => animal(1.8, 0.8, 0.6, 0.45, 'Red', 'Dark'),
    'AnimalsDomestic/Goat/Goat'      => animal(1.0, 0.45, 0.45, 0.28, 'Grey', 'Dark'),
    'AnimalsDomestic/Pig/PigClear'   => animal(1.2, 0.55, 0.25, 0.35, 'Pink', 'Pink'),
    'AnimalsDomestic/Sheep/Sheep'    => animal(1.0, 0.55, 0.35, 0.28, 'Wool', 'Dark'),
    'AnimalsDomestic/Donkey/Donkey'  => animal(1.5, 0.65, 0.65, 0.38, 'Brown', 'Dark'),
    'Fence/AnimalPenFence'           => [[-0.05, 0, -0.05, 0.05, 1.0, 0.05, 'Timber'], [-0.03, 0.45, 0, 0.03, 0.55, 1.0, 'Timber'],
                                         [-0.03, 0.8, 0, 0.03, 0.9, 1.0, 'Timber']],
    'Carriage/CarriageWheel'         => [[-0.05, -0.45, -0.45, 0.05, 0.45, 0.45, 'Dark'], [-0.06, -0.08, -0.08, 0.06, 0.08, 0.08, 'Timber']],
    'Carriage/CarriageBox'           => [[-0.6, 0.5, -1.0, 0.6, 0.6, 0.6, 'Timber'], [-0.6, 0.6, -1.0, -0.5, 1.0, 0.6, 'Red'],
                                         [0.5, 0.6, -1.0, 0.6, 1.0, 0.6, 'Red'], [-0.6, 0.6, -1.0, 0.6, 1.0, -0.9, 'Red'],
                                         [-0.45, 0.5, 0.6, -0.4, 0.56, 1.8, 'Timber'], [0.4, 0.5, 0.6, 0.45, 0.56, 1.8, 'Timber']],
    'Carriage/CarriageHorse'         => animal(1.5, 0.7, 0.8, 0.4, 'Brown', 'Dark'),
    'Carriage/CarriageSack'          => [[-0.18, 0, -0.18, 0.18, 0.36, 0.18, 'Thatch']],
    'Farms/Pens/PenSmall/PenSmall_Final' => [[-1.5, 0, -1.0, 1.5, 1.6, 1.0, 'Timber'], [-1.7, 1.6, -1.2, 1.7, 2.2, 1.2, 'Thatch']],
);
my $FENCE_PIECES = 80;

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
    my ($model) = @_;
    return "StaticMesh:\n{\n\tInstanced:\t0\n\tMeshName:\t$model.mdl\n\tMaterialName:\t$model.mtr\n"
        . "\tPosition:\t0.0000\t0.0000\t0.0000\n\tRotation:\t0.0000\t0.0000\t0.0000\n"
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

    # The fence is laid out over a pen of up to 20 x 20 tiles, the others stand where placed.
    my $fence = $model eq 'AnimalPenFence';
    my $span = $fence ? 10 : $wide;
    my $radius = f4(sqrt($span * $span * 2 + $top * $top / 4) + 0.5);
    my $asb = "txt:\n\tKeyName:\t" . uc($model) . "\nFrustumRadius:\t$radius\nMobility:\t0\nMass:\t10.0000\n"
        . "Hittable:\t0\nHitSphereDistance:\t200.0000\nHitModelDistance:\t100.0000\nAABBUse:\t1\n"
        . "AABBCenter:\t0.0000\t" . f4($top / 2) . "\t0.0000\nAABBSize:\t" . f4($span) . "\t" . f4($top / 2) . "\t" . f4($span) . "\n";
    $asb .= static_mesh($model) for 1 .. ($fence ? $FENCE_PIECES : 1);
    write_file("$folder/$model.asb.u8", $asb);
}

# The carriage's root assembly: no mesh of its own, its parts as child assemblies in the
# order the game addresses them (wheels 0 and 1, the painted box 2, the horse 3, the cargo
# 4 to 6).
my @CARRIAGE_PARTS = (['CarriageWheel', -0.7, 0.45, -0.3], ['CarriageWheel', 0.7, 0.45, -0.3],
                      ['CarriageBox', 0, 0, 0], ['CarriageHorse', 0, 0, 2.4],
                      ['CarriageSack', -0.25, 0.6, -0.6], ['CarriageSack', 0.25, 0.6, -0.6], ['CarriageSack', 0, 0.6, 0.0]);
my $carriage = "txt:\n\tKeyName:\tCARRIGE\nFrustumRadius:\t3.5000\nMobility:\t1\nMass:\t200.0000\n"
    . "Hittable:\t0\nHitSphereDistance:\t200.0000\nHitModelDistance:\t100.0000\nAABBUse:\t1\n"
    . "AABBCenter:\t0.0000\t0.8000\t0.8000\nAABBSize:\t0.9000\t0.8000\t2.6000\n";
for my $part (@CARRIAGE_PARTS) {
    my ($model, $x, $y, $z) = @$part;
    $carriage .= "Assembly:\n{\n\tFileName:\tData\\Models\\Carriage\\$model.asb\n\tKeyName:\t" . uc($model) . "\n"
        . "\tPosition:\t" . join("\t", map { f4($_) } $x, $y, $z) . "\n\tScale:\t1.0000\t1.0000\t1.0000\n"
        . "\tRotstionArCenterOfMass:\t0.0000\t0.0000\t0.0000\n\tRotationArParent:\t0.0000\t0.0000\t0.0000\n"
        . "\tAngularVelArCenterOfMass:\t0.0000\t0.0000\t0.0000\n\tAngularVelArParent:\t0.0000\t0.0000\t0.0000\n}\n";
}
write_file("$root/Models/Carriage/Carrige.asb.u8", $carriage);

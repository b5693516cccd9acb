#!/usr/bin/perl
# Writes the building models of the data tree and their construction stages:
#   make-data-buildings.pl DATA_FOLDER
# Each building is a few boxes and a gable roof; each construction stage is a model of
# its own ("<Name>Stage<k>"), the last one the finished building. For every model it
# writes the text mesh "<model>.mdl.u8", its hit mesh "<model>Hit.mdl.u8", the text assembly
# "<model>.asb.u8" and the materials "<model>.mtr" into DATA_FOLDER/Models/Buildings. The outputs are kept in
# the tree; run it again after changing a shape below. A stage with a flag also gets the
# flag's own mesh "<model>Flag" of the main-flag sort, whose material has three texture
# layers: the building puts the town's banner on it.
use strict;
use warnings;
use File::Path qw(make_path);

my ($root) = @ARGV;
die "usage: make-data-buildings.pl DATA_FOLDER\n" unless $root;
my $folder = "$root/Models/Buildings";
make_path($folder);

# Materials: name, colour.
my %COLOURS = (Stone => [0.62, 0.60, 0.56], Timber => [0.55, 0.38, 0.22], Plaster => [0.88, 0.82, 0.68],
               Roof => [0.58, 0.24, 0.16], Thatch => [0.78, 0.66, 0.36], Leaves => [0.22, 0.40, 0.16]);

# The shapes, by stage: boxes [x0, y0, z0, x1, y1, z1, material] and roofs
# [x0, z0, x1, z1, eaves, ridge, material] (ridge along x).
my %BUILDINGS = (
    House => [
        { boxes => [[-1.4, 0, -1.4, 1.4, 0.2, 1.4, 'Stone'],
                    [-1.2, 0.2, -1.2, -1.0, 1.8, -1.0, 'Timber'], [1.0, 0.2, -1.2, 1.2, 1.8, -1.0, 'Timber'],
                    [-1.2, 0.2, 1.0, -1.0, 1.8, 1.2, 'Timber'], [1.0, 0.2, 1.0, 1.2, 1.8, 1.2, 'Timber']], roofs => [] },
        { boxes => [[-1.4, 0, -1.4, 1.4, 0.2, 1.4, 'Stone'], [-1.2, 0.2, -1.2, 1.2, 1.8, 1.2, 'Plaster']],
          roofs => [[-1.4, -1.4, 1.4, 1.4, 1.8, 3.0, 'Thatch']] },
    ],
    Townhouse => [
        { boxes => [[-2.4, 0, -2.4, 2.4, 0.3, 2.4, 'Stone']], roofs => [] },
        { boxes => [[-2.4, 0, -2.4, 2.4, 0.3, 2.4, 'Stone'], [-2.1, 0.3, -2.1, 2.1, 1.6, 2.1, 'Stone']], roofs => [] },
        { boxes => [[-2.4, 0, -2.4, 2.4, 0.3, 2.4, 'Stone'], [-2.1, 0.3, -2.1, 2.1, 2.6, 2.1, 'Plaster'],
                    [-0.5, 2.6, -0.5, 0.5, 4.6, 0.5, 'Timber'], [-0.05, 5.3, -0.05, 0.05, 7.2, 0.05, 'Timber']],
          roofs => [[-2.4, -2.4, 2.4, 2.4, 2.6, 4.0, 'Roof'], [-0.7, -0.7, 0.7, 0.7, 4.6, 5.4, 'Roof']],
          flag => [0.05, 6.3, -0.02, 1.45, 7.1, 0.02] },
    ],
    # A metre of clipped hedge: the decorative building that felled lumber is never
    # delivered into (it lies on the ground at the tree instead).
    Hedge => [
        { boxes => [[-0.5, 0, -0.3, 0.5, 1.1, 0.3, 'Leaves']], roofs => [] },
    ],
    # The hedge's tile pieces, one per tile shape. Unturned, a middle piece runs along z, a
    # start piece leaves its tile towards -z and an end piece towards +z, a corner joins -x
    # and +z, a T side runs along z with its branch towards -x; the line tool turns them.
    HedgeStart => [
        { boxes => [[-0.3, 0, -0.5, 0.3, 1.1, 0.0, 'Leaves'], [-0.36, 0, -0.36, 0.36, 1.25, 0.36, 'Leaves']], roofs => [] },
    ],
    HedgeEnd => [
        { boxes => [[-0.3, 0, 0.0, 0.3, 1.1, 0.5, 'Leaves'], [-0.36, 0, -0.36, 0.36, 1.25, 0.36, 'Leaves']], roofs => [] },
    ],
    HedgeMiddle => [
        { boxes => [[-0.3, 0, -0.5, 0.3, 1.1, 0.5, 'Leaves']], roofs => [] },
    ],
    HedgeCorner => [
        { boxes => [[-0.5, 0, -0.3, 0.3, 1.1, 0.3, 'Leaves'], [-0.3, 0, 0.3, 0.3, 1.1, 0.5, 'Leaves']], roofs => [] },
    ],
    HedgeCross => [
        { boxes => [[-0.3, 0, -0.5, 0.3, 1.1, 0.5, 'Leaves'], [-0.5, 0, -0.3, 0.5, 1.1, 0.3, 'Leaves']], roofs => [] },
    ],
    HedgeTSide => [
        { boxes => [[-0.3, 0, -0.5, 0.3, 1.1, 0.5, 'Leaves'], [-0.5, 0, -0.3, -0.3, 1.1, 0.3, 'Leaves']], roofs => [] },
    ],
    HedgeClosed => [
        { boxes => [[-0.36, 0, -0.42, 0.36, 1.25, 0.42, 'Leaves']], roofs => [] },
    ],
    # The stone wall's tile pieces, turned the same way as the hedge's: a wall of dressed
    # stone with a timber coping, and a square pier where it starts, ends, turns or meets.
    WallStart => [
        { boxes => [[-0.25, 0, -0.5, 0.25, 1.4, 0.0, 'Stone'], [-0.35, 0, -0.35, 0.35, 1.7, 0.35, 'Stone']], roofs => [] },
    ],
    WallEnd => [
        { boxes => [[-0.25, 0, 0.0, 0.25, 1.4, 0.5, 'Stone'], [-0.35, 0, -0.35, 0.35, 1.7, 0.35, 'Stone']], roofs => [] },
    ],
    WallMiddle => [
        { boxes => [[-0.25, 0, -0.5, 0.25, 1.4, 0.5, 'Stone'], [-0.28, 1.4, -0.5, 0.28, 1.5, 0.5, 'Timber']], roofs => [] },
    ],
    WallCorner => [
        { boxes => [[-0.5, 0, -0.25, 0.25, 1.4, 0.25, 'Stone'], [-0.25, 0, 0.25, 0.25, 1.4, 0.5, 'Stone'],
                    [-0.35, 0, -0.35, 0.35, 1.7, 0.35, 'Stone']], roofs => [] },
    ],
    WallCross => [
        { boxes => [[-0.25, 0, -0.5, 0.25, 1.4, 0.5, 'Stone'], [-0.5, 0, -0.25, 0.5, 1.4, 0.25, 'Stone'],
                    [-0.35, 0, -0.35, 0.35, 1.7, 0.35, 'Stone']], roofs => [] },
    ],
    WallTSide => [
        { boxes => [[-0.25, 0, -0.5, 0.25, 1.4, 0.5, 'Stone'], [-0.5, 0, -0.25, -0.25, 1.4, 0.25, 'Stone'],
                    [-0.35, 0, -0.35, 0.35, 1.7, 0.35, 'Stone']], roofs => [] },
    ],
    WallClosed => [
        { boxes => [[-0.35, 0, -0.45, 0.35, 1.7, 0.45, 'Stone']], roofs => [] },
    ],
    # The pieces of the wooden bridge: one model each, a tile long and three wide.
    BridgeStart => [
        { boxes => [[-0.5, -0.4, -1.5, 0.5, 0.2, 1.5, 'Timber'], [-0.5, 0.2, -1.5, 0.5, 0.9, -1.35, 'Timber'],
                    [-0.5, 0.2, 1.35, 0.5, 0.9, 1.5, 'Timber'], [-0.6, -1.6, -1.6, -0.3, -0.4, 1.6, 'Stone']], roofs => [] },
    ],
    BridgeMiddle => [
        { boxes => [[-0.5, 0.0, -1.5, 0.5, 0.2, 1.5, 'Timber'], [-0.5, 0.2, -1.5, 0.5, 0.9, -1.35, 'Timber'],
                    [-0.5, 0.2, 1.35, 0.5, 0.9, 1.5, 'Timber'], [-0.1, -2.0, -1.3, 0.1, 0.0, -1.1, 'Timber'],
                    [-0.1, -2.0, 1.1, 0.1, 0.0, 1.3, 'Timber']], roofs => [] },
    ],
    BridgeEnd => [
        { boxes => [[-0.5, -0.4, -1.5, 0.5, 0.2, 1.5, 'Timber'], [-0.5, 0.2, -1.5, 0.5, 0.9, -1.35, 'Timber'],
                    [-0.5, 0.2, 1.35, 0.5, 0.9, 1.5, 'Timber'], [0.3, -1.6, -1.6, 0.6, -0.4, 1.6, 'Stone']], roofs => [] },
    ],
    Lodge => [
        { boxes => [[-1.4, 0, -1.4, 1.4, 0.2, 1.4, 'Stone'], [-1.2, 0.2, -1.2, 1.2, 0.9, 1.2, 'Timber']], roofs => [] },
        { boxes => [[-1.4, 0, -1.4, 1.4, 0.2, 1.4, 'Stone'], [-1.2, 0.2, -1.2, 1.2, 1.6, 1.2, 'Timber'],
                    [1.3, 0, -1.2, 2.4, 0.8, 1.2, 'Timber']],
          roofs => [[-1.4, -1.4, 1.4, 1.4, 1.6, 2.6, 'Thatch']] },
    ],
    Storehouse => [
        { boxes => [[-2.4, 0, -1.9, 2.4, 0.3, 1.9, 'Stone'], [-2.2, 0.3, -1.7, 2.2, 1.2, 1.7, 'Timber']], roofs => [] },
        { boxes => [[-2.4, 0, -1.9, 2.4, 0.3, 1.9, 'Stone'], [-2.2, 0.3, -1.7, 2.2, 2.4, 1.7, 'Timber']],
          roofs => [[-2.4, -1.9, 2.4, 1.9, 2.4, 3.8, 'Roof']] },
    ],
    Market => [
        { boxes => [[-2.4, 0, -2.4, 2.4, 0.15, 2.4, 'Stone']], roofs => [] },
        { boxes => [[-2.4, 0, -2.4, 2.4, 0.15, 2.4, 'Stone'],
                    [-2.0, 0.15, -2.0, -1.8, 1.8, -1.8, 'Timber'], [1.8, 0.15, -2.0, 2.0, 1.8, -1.8, 'Timber'],
                    [-2.0, 0.15, 1.8, -1.8, 1.8, 2.0, 'Timber'], [1.8, 0.15, 1.8, 2.0, 1.8, 2.0, 'Timber'],
                    [-0.8, 0.15, -0.5, 0.8, 0.9, 0.5, 'Timber']],
          roofs => [[-2.2, -2.2, 2.2, 2.2, 1.8, 2.6, 'Roof']] },
    ],
    Quarry => [
        { boxes => [[-1.9, 0, -1.9, 1.9, 0.2, 1.9, 'Stone']], roofs => [] },
        { boxes => [[-1.9, 0, -1.9, 1.9, 0.2, 1.9, 'Stone'], [-1.7, 0.2, -1.7, -0.2, 1.4, 1.7, 'Timber'],
                    [0.4, 0.2, -1.2, 1.6, 0.9, 0.2, 'Stone'], [0.5, 0.2, 0.6, 1.5, 0.6, 1.6, 'Stone']],
          roofs => [[-1.8, -1.8, -0.1, 1.8, 1.4, 2.2, 'Thatch']] },
    ],
    Workshop => [
        { boxes => [[-1.9, 0, -1.4, 1.9, 0.2, 1.4, 'Stone'], [-1.7, 0.2, -1.2, 1.7, 1.0, 1.2, 'Stone']], roofs => [] },
        { boxes => [[-1.9, 0, -1.4, 1.9, 0.2, 1.4, 'Stone'], [-1.7, 0.2, -1.2, 1.7, 2.0, 1.2, 'Plaster'],
                    [1.0, 2.0, -0.4, 1.4, 3.4, 0.0, 'Stone']],
          roofs => [[-1.9, -1.4, 1.9, 1.4, 2.0, 3.0, 'Roof']] },
    ],
    RoyalHall => [
        { boxes => [[-2.9, 0, -2.9, 2.9, 0.3, 2.9, 'Stone']], roofs => [] },
        { boxes => [[-2.9, 0, -2.9, 2.9, 0.3, 2.9, 'Stone'], [-2.6, 0.3, -2.6, 2.6, 2.0, 2.6, 'Stone']], roofs => [] },
        { boxes => [[-2.9, 0, -2.9, 2.9, 0.3, 2.9, 'Stone'], [-2.6, 0.3, -2.6, 2.6, 3.2, 2.6, 'Stone'],
                    [-0.6, 3.2, -0.6, 0.6, 5.6, 0.6, 'Stone']],
          roofs => [[-2.9, -2.9, 2.9, 2.9, 3.2, 4.8, 'Roof'], [-0.8, -0.8, 0.8, 0.8, 5.6, 6.6, 'Roof']] },
    ],
);

my (@vertices, @faces);   # faces: [material, index list]

sub sub3 { return [$_[0][0] - $_[1][0], $_[0][1] - $_[1][1], $_[0][2] - $_[1][2]]; }
sub cross { my ($a, $b) = @_; return [$a->[1] * $b->[2] - $a->[2] * $b->[1], $a->[2] * $b->[0] - $a->[0] * $b->[2], $a->[0] * $b->[1] - $a->[1] * $b->[0]]; }
sub dot { return $_[0][0] * $_[1][0] + $_[0][1] * $_[1][1] + $_[0][2] * $_[1][2]; }
sub unit { my ($v) = @_; my $l = sqrt(dot($v, $v)) || 1; return [map { $_ / $l } @$v]; }

# A polygon (3 or 4 corners, in order around it) facing out along the normal; the
# triangles are wound so that their front faces the normal.
sub polygon {
    my ($material, $normal, @corners) = @_;
    $normal = unit($normal);
    my $tangent = abs($normal->[0]) > 0.9 ? [0, 0, 1] : [1, 0, 0];
    my @uv = ([0, 1], [0, 0], [1, 0], [1, 1]);
    my $first = scalar(@vertices);
    for my $i (0 .. $#corners) {
        push @vertices, [@{ $corners[$i] }, @$normal, @$tangent, @{ $uv[$i] }];
    }
    my @tris = ([0, 1, 2]);
    push @tris, [0, 2, 3] if @corners == 4;
    my @indices;
    for my $t (@tris) {
        my ($a, $b, $c) = map { $corners[$_] } @$t;
        my @order = dot(cross(sub3($b, $a), sub3($c, $a)), $normal) > 0 ? @$t : ($t->[0], $t->[2], $t->[1]);
        push @indices, map { $first + $_ } @order;
    }
    push @faces, [$material, \@indices];
}

sub box {
    my ($x0, $y0, $z0, $x1, $y1, $z1, $m) = @_;
    polygon($m, [0, 0, -1], [$x0, $y0, $z0], [$x0, $y1, $z0], [$x1, $y1, $z0], [$x1, $y0, $z0]);
    polygon($m, [0, 0, 1], [$x1, $y0, $z1], [$x1, $y1, $z1], [$x0, $y1, $z1], [$x0, $y0, $z1]);
    polygon($m, [-1, 0, 0], [$x0, $y0, $z1], [$x0, $y1, $z1], [$x0, $y1, $z0], [$x0, $y0, $z0]);
    polygon($m, [1, 0, 0], [$x1, $y0, $z0], [$x1, $y1, $z0], [$x1, $y1, $z1], [$x1, $y0, $z1]);
    polygon($m, [0, 1, 0], [$x0, $y1, $z0], [$x0, $y1, $z1], [$x1, $y1, $z1], [$x1, $y1, $z0]);
}

sub roof {
    my ($x0, $z0, $x1, $z1, $eaves, $ridge, $m) = @_;
    my $zm = ($z0 + $z1) / 2;
    my $rise = $ridge - $eaves;
    my $half = ($z1 - $z0) / 2;
    polygon($m, [0, $half, -$rise], [$x0, $eaves, $z0], [$x0, $ridge, $zm], [$x1, $ridge, $zm], [$x1, $eaves, $z0]);
    polygon($m, [0, $half, $rise], [$x1, $eaves, $z1], [$x1, $ridge, $zm], [$x0, $ridge, $zm], [$x0, $eaves, $z1]);
    polygon($m, [-1, 0, 0], [$x0, $eaves, $z1], [$x0, $ridge, $zm], [$x0, $eaves, $z0]);
    polygon($m, [1, 0, 0], [$x1, $eaves, $z0], [$x1, $ridge, $zm], [$x1, $eaves, $z1]);
}

sub write_file {
    my ($path, $text) = @_;
    open(my $out, '>:raw', $path) or die "cannot write $path: $!\n";
    print $out $text;
    close($out);
}

sub f4 { return sprintf('%.4f', $_[0]); }

for my $name (sort keys %BUILDINGS) {
    my $stages = $BUILDINGS{$name};
    for my $k (0 .. $#$stages) {
        @vertices = ();
        @faces = ();
        box(@$_) for @{ $stages->[$k]{boxes} };
        roof(@$_) for @{ $stages->[$k]{roofs} };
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
        my $model = "${name}Stage$k";
        my $mesh = "txt\nMesh:\n{\n\tVertices:\n\t{\n\t\tXYZNTUV\t" . scalar(@vertices) . "\n";
        for my $i (0 .. $#vertices) {
            $mesh .= "\t\t$i\t" . join("\t", map { f4($_) } @{ $vertices[$i] }) . "\n";
        }
        $mesh .= "\t}\n\tIndices:\n\t{\n\t\t" . scalar(@indices) . "\n";
        for (my $i = 0; $i < @indices; $i += 3) {
            $mesh .= "\t\t" . join("\t", @indices[$i .. $i + 2]) . "\n";
        }
        $mesh .= "\t}\n\tSubsets:\n\t{\n\t\t" . scalar(@subsets) . "\n" . join("\n", @subsets) . "\n\t}\n}\n";
        write_file("$folder/$model.mdl.u8", $mesh);
        # The hit mesh the click selection casts its ray against: the same shape in a file of
        # its own, so that it never shares the drawn mesh's slot.
        write_file("$folder/${model}Hit.mdl.u8", $mesh);

        my $mtr = "txt\n";
        for my $m (@materials) {
            my $c = $COLOURS{$m};
            $mtr .= "Material:\n{\n\tName:\t$name$m\n\tShader:\tXYZNTUV\tData\\Shaders\\qdl_pbr_shader.fx\n"
                . "\tRasterizerMode:\t1\n\tBlendMode:\t0\n\tDepthMode:\t0\n\tShadowCast:\t1\n\tShadowAccept:\t1\n"
                . "\tDiffuseColor:\t" . join("\t", map { f4($_) } @$c, 1) . "\n\tpbrGlossiness:\t0.2000\n"
                . "\tpbrSpecularLevel:\t0.1500\n\tTexture:\n\t{\n\t\tName:\tData\\Textures\\Terrain\\Dirt.dds\n"
                . "\t\tSlot:\t0\n\t\tType:\tFromFile\n\t}\n}\n";
        }
        write_file("$folder/$model.mtr", $mtr);

        my $flagBlock = '';
        if (my $flag = $stages->[$k]{flag}) {
            @vertices = ();
            @faces = ();
            box(@$flag, 'Banner');
            my @flagIndices = map { @{ $_->[1] } } @faces;
            my $flagMesh = "txt\nMesh:\n{\n\tVertices:\n\t{\n\t\tXYZNTUV\t" . scalar(@vertices) . "\n";
            for my $i (0 .. $#vertices) {
                $flagMesh .= "\t\t$i\t" . join("\t", map { f4($_) } @{ $vertices[$i] }) . "\n";
            }
            $flagMesh .= "\t}\n\tIndices:\n\t{\n\t\t" . scalar(@flagIndices) . "\n";
            for (my $i = 0; $i < @flagIndices; $i += 3) {
                $flagMesh .= "\t\t" . join("\t", @flagIndices[$i .. $i + 2]) . "\n";
            }
            $flagMesh .= "\t}\n\tSubsets:\n\t{\n\t\t1\n\t\t0\t0\t" . scalar(@flagIndices) . "\n\t}\n}\n";
            write_file("$folder/${model}Flag.mdl.u8", $flagMesh);
            # Three layers, each the first banner until the building gives it the town's own.
            my $layers = join('', map { "\tTexture:\n\t{\n\t\tName:\tData\\Textures\\GUI\\Banners\\Banner_0.dds\n"
                                        . "\t\tSlot:\t$_\n\t\tType:\tFromFile\n\t}\n" } 0 .. 2);
            write_file("$folder/${model}Flag.mtr", "txt\nMaterial:\n{\n\tName:\t${name}Banner\n"
                . "\tShader:\tXYZNTUV\tData\\Shaders\\qdl_pbr_shader.fx\n\tRasterizerMode:\t1\n\tBlendMode:\t0\n"
                . "\tDepthMode:\t0\n\tShadowCast:\t1\n\tShadowAccept:\t1\n\tDiffuseColor:\t1.0000\t1.0000\t1.0000\t1.0000\n"
                . "\tpbrGlossiness:\t0.1000\n\tpbrSpecularLevel:\t0.0500\n$layers}\n");
            $flagBlock = "StaticMesh:\n{\n\tInstanced:\t0\n\tMeshName:\t${model}Flag.mdl\n\tMaterialName:\t${model}Flag.mtr\n"
                . "\tPosition:\t0.0000\t0.0000\t0.0000\n\tRotation:\t0.0000\t0.0000\t0.0000\n"
                . "\tAngularVelocity:\t0.0000\t0.0000\t0.0000\n\tStreamDistance:\t1200.0000\n\tDrawDistance:\t900.0000\n"
                . "\tAditionalSort:\tMAIN_FLAG\n\tScale:\t1.0000\t1.0000\t1.0000\n\tDrawShadowDistance:\t300.0000\n}\n";
        }

        my $radius = f4(sqrt($wide * $wide * 2 + $top * $top / 4) + 0.5);
        my $asb = "txt:\n\tKeyName:\t" . uc($model) . "\nFrustumRadius:\t$radius\nMobility:\t0\nMass:\t1000.0000\n"
            . "Hittable:\t1\nHitSphereDistance:\t200.0000\nHitModelDistance:\t100.0000\nAABBUse:\t1\n"
            . "AABBCenter:\t0.0000\t" . f4($top / 2) . "\t0.0000\nAABBSize:\t" . f4($wide) . "\t" . f4($top / 2) . "\t" . f4($wide) . "\n"
            . "StaticMesh:\n{\n\tInstanced:\t0\n\tMeshName:\t$model.mdl\n\tMaterialName:\t$model.mtr\n"
            . "\tPosition:\t0.0000\t0.0000\t0.0000\n\tRotation:\t0.0000\t0.0000\t0.0000\n"
            . "\tAngularVelocity:\t0.0000\t0.0000\t0.0000\n\tStreamDistance:\t1200.0000\n\tDrawDistance:\t900.0000\n"
            . "\tAditionalSort:\tDEFAULT\n\tScale:\t1.0000\t1.0000\t1.0000\n\tDrawShadowDistance:\t300.0000\n}\n"
            . $flagBlock . "CollisionMesh:\n{\n\tMeshName:\t${model}Hit.mdl\n}\n";
        write_file("$folder/$model.asb.u8", $asb);
    }
}

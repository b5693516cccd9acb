#!/usr/bin/perl
# Writes the binary twins of the data tree's assemblies:
#   make-data-assemblies.pl SOURCE_DATA_FOLDER OUTPUT_FOLDER
# For each text assembly "<name>.asb.u8" listed below it writes "<name>_bin.asb": "bin"
# and a zero, then the assembly body with its property block, mesh elements and their
# levels of detail, dummies and nested children, the same assembly as the text source.
# Bare file names are resolved against the source's folder, as the text reader does.
# Only the keys that the data tree's assemblies use are understood; any other key stops
# the tool, so that a twin never silently differs from its source.
use strict;
use warnings;
use File::Path qw(make_path);
use File::Basename qw(dirname);

my ($source, $root) = @ARGV;
die "usage: make-data-assemblies.pl SOURCE_DATA_FOLDER OUTPUT_FOLDER\n" unless $source && $root;

my @ASSEMBLIES = ('Models/Signpost/Signpost', 'Models/Banner/Banner');
my %SORTS = (DEFAULT => 0, LEAVES => 1, LIGHTNING_FX => 2, LEAVES_NO_FALL => 4, CONSTRUCTABLE_INNER => 5,
             AS_TRANSPARENT_FAR => 7, ROOF_DECAL => 12, FOLIAGE => 13, MAIN_FLAG => 14, ICE_DAMS => 15);

sub tokens_of {
    my ($path) = @_;
    open(my $in, '<:raw', $path) or die "cannot read $path: $!\n";
    local $/;
    my $text = <$in>;
    close($in);
    die "$path: the assembly sources are plain ASCII\n" if $text =~ /[^\x00-\x7f]/;
    return [grep { length } split(/\s+/, $text)];
}

sub utf16_field {
    my ($text, $units) = @_;
    my $bytes = pack('v*', unpack('C*', $text));
    die "text <$text> does not fit $units units\n" if length($bytes) / 2 >= $units;
    return $bytes . ("\0" x ($units * 2 - length($bytes)));
}

sub path_field { return utf16_field($_[0], 256); }

# "folder\name" for a bare name whose file exists in the source tree.
sub resolve {
    my ($folder, $name) = @_;
    return $name if $name =~ /\\/ || $name eq '';
    my $joined = "$folder\\$name";
    (my $relative = $joined) =~ s/^Data\\//;
    $relative =~ s/\\/\//g;
    (my $twin_source = $relative) =~ s/_bin(\.\w+)$/$1.u8/;   # binary twins are made from their text
    return (-e "$source/$relative" || -e "$source/$relative.u8" || -e "$source/$twin_source") ? $joined : $name;
}

sub floats { my ($t, $i, $n) = @_; return map { $t->[$$i + 1 + $_] } 0 .. $n - 1; }

# The instance record: version, then the 508-byte state block.
sub instance {
    my (%m) = @_;
    my @offset = @{ $m{Position} || [0, 0, 0] };
    my $state = pack('f<3', @offset) . pack('f<3', @offset) . pack('f<3', @{ $m{Rotation} || [0, 0, 0] })
        . pack('f<3', @{ $m{AngularVelocity} || [0, 0, 0] }) . pack('f<3', @{ $m{Scale} || [1, 1, 1] })
        . pack('C8', 0, 0, 1, 0, 0, 0, 0, 0) . pack('f<', 0) . pack('f<4', 1, 1, 1, 1) . pack('f<4', 1, 1, 1, 1)
        . ("\0" x (48 * 7)) . ("\0" x 64) . pack('l<', 0);
    die "instance state is not 508 bytes\n" unless length($state) == 508;
    return pack('l<', 1) . $state;
}

sub body {
    my ($name, $depth) = @_;
    die "assemblies nest too deep at $name\n" if $depth > 16;
    my $t = tokens_of("$source/$name.asb.u8");
    (my $folder = "Data/$name") =~ s/\/[^\/]*$//;
    $folder =~ s/\//\\/g;
    (my $file = "Data/$name.asb") =~ s/\//\\/g;
    my %p = (FrustumRadius => 1, Mobility => 0, Mass => 1, Hittable => 0, HitSphereDistance => 1000,
             HitModelDistance => 1000, AABBUse => 0, KeyName => '', BoneName => '', AttachToBoneEnabled => 0,
             AABBCenter => [0, 0, 0], AABBSize => [1, 1, 1], AABBColCenter => [0, 0, 0], AABBColSize => [1, 1, 1],
             Offset => [0, 0, 0]);
    my (@meshes, @dummies, @children);
    my $max_draw = 0;
    for (my $i = 0; $i < @$t; $i++) {
        my $k = $t->[$i];
        if ($k eq 'txt:') { next; }
        if ($k =~ /^(FrustumRadius|Mobility|Mass|Hittable|HitSphereDistance|HitModelDistance|AABBUse|KeyName):$/) {
            $p{$1} = $t->[++$i];
        } elsif ($k =~ /^(AABBCenter|AABBSize|AABBColCenter|AABBColSize):$/) {
            $p{$1} = [floats($t, \$i, 3)];
            $i += 3;
        } elsif ($k eq 'AttachToBone:') {
            $i += 2;
            while ($t->[$i] ne '}') {
                my $key = $t->[$i];
                if ($key eq 'AttachToBoneEnabled:') { $p{AttachToBoneEnabled} = $t->[++$i]; }
                elsif ($key eq 'BoneName:') { $p{BoneName} = $t->[++$i]; }
                elsif ($key eq 'Offset:') { $p{Offset} = [floats($t, \$i, 3)]; $i += 3; }
                else { die "$name: AttachToBone key $key\n"; }
                $i++;
            }
        } elsif ($k eq 'StaticMesh:') {
            my %m = (Instanced => 0, Material => '', Anims => [], DrawDistance => 100000, StreamDistance => 200000,
                     Sort => 0, LODs => []);
            $i += 2;
            while ($t->[$i] ne '}') {
                my $key = $t->[$i];
                if ($key eq 'Instanced:') { $m{Instanced} = $t->[++$i]; }
                elsif ($key eq 'MeshName:') { $m{Mesh} = $t->[++$i]; }
                elsif ($key eq 'MaterialName:') { $m{Material} = $t->[++$i]; }
                elsif ($key eq 'AnimFile:') { push @{ $m{Anims} }, $t->[++$i]; }
                elsif ($key =~ /^(Position|Rotation|AngularVelocity|Scale):$/) { $m{$1} = [floats($t, \$i, 3)]; $i += 3; }
                elsif ($key =~ /^(StreamDistance|DrawDistance):$/) { $m{$1} = $t->[++$i]; }
                elsif ($key eq 'DrawShadowDistance:') { $i++; }
                elsif ($key eq 'AditionalSort:') { $m{Sort} = $SORTS{ $t->[++$i] } // 0; }
                elsif ($key eq 'LOD:') {
                    my %l = (Material => '');
                    $i += 2;
                    while ($t->[$i] ne '}') {
                        my $lk = $t->[$i];
                        if ($lk eq 'MeshName:') { $l{Mesh} = $t->[++$i]; }
                        elsif ($lk eq 'MaterialName:') { $l{Material} = $t->[++$i]; }
                        elsif ($lk =~ /^(StreamDistance|DrawDistance):$/) { $l{$1} = $t->[++$i]; }
                        else { die "$name: LOD key $lk\n"; }
                        $i++;
                    }
                    push @{ $m{LODs} }, \%l;
                }
                else { die "$name: StaticMesh key $key\n"; }
                $i++;
            }
            push @meshes, \%m;
        } elsif ($k eq 'Dummy:') {
            $i += 2;
            my @d = (0, 0, 0);
            while ($t->[$i] ne '}') {
                die "$name: Dummy key $t->[$i]\n" unless $t->[$i] eq 'Position:';
                @d = floats($t, \$i, 3);
                $i += 4;
            }
            push @dummies, \@d;
        } elsif ($k eq 'Assembly:') {
            my %c = (Position => [0, 0, 0], Scale => [1, 1, 1], RotstionArCenterOfMass => [0, 0, 0],
                     RotationArParent => [0, 0, 0], AngularVelArCenterOfMass => [0, 0, 0],
                     AngularVelArParent => [0, 0, 0], KeyName => '');
            $i += 2;
            while ($t->[$i] ne '}') {
                my $key = $t->[$i];
                if ($key eq 'FileName:') { $c{FileName} = $t->[++$i]; }
                elsif ($key eq 'KeyName:') { $c{KeyName} = $t->[++$i]; }
                elsif ($key =~ /^(\w+):$/ && exists $c{$1}) { $c{$1} = [floats($t, \$i, 3)]; $i += 3; }
                else { die "$name: Assembly key $key\n"; }
                $i++;
            }
            push @children, \%c;
        } else {
            die "$name: key $k has no binary form here\n";
        }
    }
    # Resolve the names the text reader resolves and find the largest draw distance.
    for my $m (@meshes) {
        $m->{Mesh} = resolve($folder, $m->{Mesh});
        $m->{Material} = resolve($folder, $m->{Material});
        $max_draw = $m->{DrawDistance} if $m->{DrawDistance} > $max_draw;
        my $material = $m->{Material};
        for my $l (@{ $m->{LODs} }) {
            $material = resolve($folder, $l->{Material}) if $l->{Material} ne '';
            $l->{Material} = $material;
            $l->{Mesh} = resolve($folder, $l->{Mesh});
            $max_draw = $l->{DrawDistance} if $l->{DrawDistance} > $max_draw;
        }
    }
    return (\%p, \@meshes, \@dummies, \@children, $file, $folder, $max_draw);
}

sub box { my ($c, $h) = @_; return pack('f<3', @$c) . pack('f<3', @$h) . ("\0" x 96); }

sub emit {
    my ($name, $child, $depth) = @_;
    my ($p, $meshes, $dummies, $children, $file, $folder, $max_draw) = body($name, $depth);
    my $key = $child ? ($child->{KeyName} // '') : $p->{KeyName};
    my $out = pack('l<', 1) . pack('f<3', 0, 0, 0)
        . pack('f<3', @{ $child ? $child->{Scale} : [1, 1, 1] })
        . pack('f<3', @{ $child ? $child->{RotstionArCenterOfMass} : [0, 0, 0] })
        . pack('f<3', @{ $child ? $child->{RotationArParent} : [0, 0, 0] })
        . pack('f<3', @{ $child ? $child->{AngularVelArParent} : [0, 0, 0] })
        . pack('f<3', @{ $child ? $child->{AngularVelArCenterOfMass} : [0, 0, 0] })
        . pack('f<3', @{ $child ? $child->{Position} : [0, 0, 0] });
    my $block = pack('f<', $p->{FrustumRadius}) . pack('f<', $max_draw) . path_field($file) . path_field($folder)
        . utf16_field($key, 64) . pack('l<', $p->{Mobility}) . box($p->{AABBCenter}, $p->{AABBSize})
        . box($p->{AABBColCenter}, $p->{AABBColSize}) . pack('C', $p->{AABBUse} > 0 ? 1 : 0) . "\0\0\0"
        . pack('f<', $p->{Mass}) . pack('C', $p->{AttachToBoneEnabled} > 0 ? 1 : 0) . "\0\0\0"
        . utf16_field($p->{BoneName}, 64) . pack('f<3', @{ $p->{Offset} })
        . pack('C', $p->{Hittable} > 0 ? 1 : 0) . "\0\0\0" . pack('f<2', $p->{HitSphereDistance}, $p->{HitModelDistance});
    die "property block is not 1568 bytes\n" unless length($block) == 1568;
    $out .= $block . pack('l<', scalar @$meshes);
    for my $m (@$meshes) {
        $out .= pack('l<', 1) . pack('f<2', $m->{DrawDistance}, $m->{StreamDistance}) . pack('l<3', $m->{Instanced}, 0, $m->{Sort})
            . path_field($m->{Mesh}) . path_field($m->{Material}) . pack('l<', scalar @{ $m->{Anims} })
            . join('', map { utf16_field($_, 260) } @{ $m->{Anims} }) . path_field('') . instance(%$m)
            . pack('l<', scalar @{ $m->{LODs} });
        for my $l (@{ $m->{LODs} }) {
            $out .= pack('l<', 1) . path_field($l->{Material}) . path_field($l->{Mesh}) . instance(%$m)
                . pack('f<2', $l->{DrawDistance}, $l->{StreamDistance});
        }
    }
    $out .= pack('l<', 0);                                 # named dummies
    $out .= pack('l<', scalar @$dummies) . join('', map { pack('f<3', @$_) } @$dummies);
    $out .= pack('l<', 0) . pack('l<', 0) . pack('C', 0); # convex, collision lists, no hit mesh
    $out .= pack('l<', 0) . pack('l<', 0) . pack('l<', 0); # flares, particles, beams
    $out .= pack('l<', scalar @$children);
    for my $c (@$children) {
        (my $child_name = $c->{FileName}) =~ s/\\/\//g;
        $child_name =~ s/^Data\/// or die "child $c->{FileName} is outside the data tree\n";
        $child_name =~ s/\.asb$//;
        $out .= emit($child_name, $c, $depth + 1) . pack('C', 1);
    }
    $out .= pack('l<', 0);                                 # lights
    return $out;
}

for my $name (@ASSEMBLIES) {
    my $bytes = "bin\0" . emit($name, undef, 0);
    my $full = "$root/Data/${name}_bin.asb";
    make_path(dirname($full));
    open(my $out, '>:raw', $full) or die "cannot write $full: $!\n";
    print $out $bytes;
    close($out);
}

#!/usr/bin/perl
# The layer check: a source file of a lower layer never includes a header of a higher one.
#
#   perl tools/check-layers.pl [TREE]            check the tree (default: this checkout)
#   perl tools/check-layers.pl --graph [TREE]    also print the include graph's circles
#
# Every source folder has a rank (the table below, longest prefix first). A file may
# include headers of its own rank or lower; an include of a higher rank is printed as
# "Error! <file> (rank) includes <header> of <folder> (rank)" and the check exits 1.
# Include lines name the header alone (every header folder is on the include path), so a
# header is found by its name anywhere in the source folders, in quotes or angle brackets
# alike; two headers of one name are an error. A lower layer that must reach
# a higher one calls through a services table or a registration the higher one fills.
#
# --graph counts the circles of the include graph between modules (a module is a header
# and the source of its name; its strongly connected components of more than one module) and says whether any of them joins the engine's lower folders (Core to
# Effects) with the game, which the ranks rule out.
use strict;
use warnings;

# Folder ranks, lowest first. Folders of one rank may include each other.
my @RANKS = (
    [ 'SdkLayers',               0 ],   # our own stand-ins for missing SDKs
    [ 'Engine/Core',             1 ],
    [ 'Engine/Sound',            2 ],
    [ 'Engine/Input',            2 ],
    [ 'Engine/Render',           3 ],
    [ 'Engine/Models',           4 ],
    [ 'Engine/GUI',              4 ],
    [ 'Engine/Effects',          5 ],
    [ 'Engine/Script',           6 ],   # the script interpreter's core
    [ 'Engine/Morvane',          7 ],   # the game's simulation
    [ 'Engine/ScriptBindings',   8 ],   # the command tables that call the game
    [ 'EngineLocal',             9 ],   # the game program
    [ 'Thornvale',               9 ],
    [ 'Launcher',                9 ],   # beside the game program, on the same engine
    [ 'Shadewright',             9 ],   # the asset editor, beside the game program
    [ 'GamePanels',             10 ],   # the game's panels
    [ '.',                      11 ],   # the entry point at the top of the tree
);
my @SOURCE_FOLDERS = qw(Engine EngineLocal GamePanels Launcher SdkLayers Shadewright Thornvale);

# Files whose rank is not their folder's: the entry's header declares the game program's
# start-up, loop and shutdown, which the game program defines.
my %FILE_RANK = ('Dunmarrow3Main.h' => 9);

# The engine root object aggregates the engine's own managers (never the game's).
my %ROOT_OBJECT = map { $_ => 5 } qw(Engine/Core/QE_EngineGlobal.h Engine/Core/QE_EngineGlobal.cpp);
my $LOWER_ENGINE_TOP = 5;   # Core to Effects

my $graph = 0;
if (@ARGV && $ARGV[0] eq '--graph') { $graph = 1; shift @ARGV; }
my $tree = shift(@ARGV) // do { my $d = $0; $d =~ s{/[^/]*$}{}; "$d/.." };
$tree =~ s{/+$}{};

sub folder_rank {
    my ($path) = @_;
    my $own = $FILE_RANK{$path} // $FILE_RANK{"$path.h"};   # a file, or a module of the graph
    my $folder = $path =~ m{^(.*)/[^/]*$} ? $1 : '.';
    my ($best, $rank) = ('', undef);
    for my $row (@RANKS) {
        my ($prefix, $r) = @$row;
        my $hit = $prefix eq '.' ? $folder eq '.' : ($folder eq $prefix || index($folder, "$prefix/") == 0);
        if ($hit && length($prefix) > length($best)) { ($best, $rank) = ($prefix, $r); }
    }
    return ($own // $rank, $folder);
}

sub walk {
    my ($dir, $out) = @_;
    opendir(my $dh, "$tree/$dir") or return;
    for my $name (sort grep { !/^\./ } readdir $dh) {
        my $rel = "$dir/$name";
        if (-d "$tree/$rel") { walk($rel, $out); }
        elsif ($name =~ /\.(h|hpp|cpp|c)$/) { push @$out, $rel; }
    }
    closedir $dh;
}

my @files;
walk($_, \@files) for @SOURCE_FOLDERS;
opendir(my $top, $tree) or die "Error! check-layers: cannot read <$tree>\n";
push @files, sort grep { /\.(h|cpp)$/ && -f "$tree/$_" } readdir $top;
closedir $top;

my (%header_path, @errors);
for my $f (@files) {
    my ($rank) = folder_rank($f);
    push @errors, "Error! check-layers: <$f> lies in no ranked folder" unless defined $rank;
    my $name = $f =~ s{^.*/}{}r;
    next unless $name =~ /\.h(pp)?$/;
    if (exists $header_path{$name}) {
        push @errors, "Error! check-layers: <$f> and <$header_path{$name}> share a name; include lines name headers alone";
        next;
    }
    $header_path{$name} = $f;
}

my %edges;
for my $f (@files) {
    my ($rank, $folder) = folder_rank($f);
    next unless defined $rank;
    my $limit = $ROOT_OBJECT{$f} // $rank;
    open(my $fh, '<', "$tree/$f") or die "Error! check-layers: cannot read <$f>\n";
    my $line_no = 0;
    while (my $line = <$fh>) {
        $line_no++;
        next unless $line =~ /^\s*#\s*include\s*["<]([^">]+)[">]/;
        my $name = $1 =~ s{^.*/}{}r;
        my $target = $header_path{$name} or next;   # a system or SDK header
        push @{ $edges{module_of($f)} }, module_of($target);
        my ($trank, $tfolder) = folder_rank($target);
        next unless defined $trank;
        if ($trank > $limit) {
            push @errors, "Error! $f:$line_no ($folder, rank $rank) includes $name of $tfolder (rank $trank)";
        }
    }
    close $fh;
}

if ($graph) { print_circles(); }

if (@errors) {
    print "$_\n" for @errors;
    printf "check-layers: %d upward includes in %d files\n", scalar(@errors), scalar(@files);
    exit 1;
}
printf "check-layers: %d files, no include goes up a layer\n", scalar(@files);
exit 0;

# A module is a header and its source: "Engine/Core/QE_Log" for QE_Log.h and QE_Log.cpp.
sub module_of { my ($p) = @_; return $p =~ s{\.[^./]*$}{}r; }

# Tarjan's strongly connected components, iteratively (the graph has thousands of edges).
sub print_circles {
    my ($index, %idx, %low, %on, @stack, @parts) = (0);
    my %seen;
    my @modules = grep { !$seen{$_}++ } map { module_of($_) } @files;
    for my $start (@modules) {
        next if exists $idx{$start};
        my @work = ([ $start, 0 ]);
        $idx{$start} = $low{$start} = $index++; push @stack, $start; $on{$start} = 1;
        while (@work) {
            my $top = $work[-1];
            my ($v, $i) = @$top;
            my $succ = $edges{$v} // [];
            if ($i < @$succ) {
                $top->[1]++;
                my $w = $succ->[$i];
                if (!exists $idx{$w}) {
                    $idx{$w} = $low{$w} = $index++; push @stack, $w; $on{$w} = 1;
                    push @work, [ $w, 0 ];
                } elsif ($on{$w}) {
                    $low{$v} = $idx{$w} if $idx{$w} < $low{$v};
                }
                next;
            }
            pop @work;
            if (@work) { my $p = $work[-1][0]; $low{$p} = $low{$v} if $low{$v} < $low{$p}; }
            if ($low{$v} == $idx{$v}) {
                my @part;
                while (1) { my $w = pop @stack; $on{$w} = 0; push @part, $w; last if $w eq $v; }
                push @parts, \@part if @part > 1;
            }
        }
    }
    my $joined = 0;
    for my $part (sort { @$b <=> @$a } @parts) {
        my ($lower, $game) = (0, 0);
        for my $f (@$part) {
            my ($r) = folder_rank($f);
            next unless defined $r;
            if ($r >= 1 && $r <= $LOWER_ENGINE_TOP) { $lower++ } elsif ($r > $LOWER_ENGINE_TOP + 1) { $game++ }
        }
        $joined++ if $lower && $game;
        my %folders = map { (folder_rank($_))[1] => 1 } @$part;
        printf "circle: %d modules in %d folders (%d of Core to Effects, %d of the game)%s\n",
            scalar(@$part), scalar(keys %folders), $lower, $game,
            (keys %folders == 1 ? ": " . (keys %folders)[0] : '');
    }
    printf "circles: %d; joining Core to Effects with the game: %d\n", scalar(@parts), $joined;
}

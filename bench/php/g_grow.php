<?php
// g_grow: grow an array one element at a time ($a[] = ...) to 300,000
// elements and sum it, repeated R = 5 times (sum per repeat 44999850000).
// Prints: g_grow 224999250000
$total = 0;
for ($r = 1; $r <= 5; $r++) {
    $a = [];
    for ($i = 0; $i <= 299999; $i++) {
        $a[] = $i;
    }
    $n = count($a);
    for ($i = 0; $i < $n; $i++) {
        $total = $total + $a[$i];
    }
}
echo "g_grow ", $total, "\n";

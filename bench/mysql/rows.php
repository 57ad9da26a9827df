<html><body>
<?php
// Server and account come from the environment that bench/mysql/run sets.
$db = new mysqli(getenv('BENCH_MYSQL_HOST'), getenv('BENCH_MYSQL_USER'), getenv('BENCH_MYSQL_PASSWORD'),
                 'bench', (int) getenv('BENCH_MYSQL_PORT'));
$rows = $db->query("SELECT CONCAT_WS('</td><td>', id, name, city, amount, born) FROM people ORDER BY id");
echo "<table>\r\n";
while ($row = $rows->fetch_row()) {
  echo "<tr><td>", $row[0], "</td></tr>\r\n";
}
echo "</table>\r\n";
?>
</body></html>

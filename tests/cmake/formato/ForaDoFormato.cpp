// Returns x plus one, with uneven spacing on one line.
int  f( int x ){return x+1 ;}

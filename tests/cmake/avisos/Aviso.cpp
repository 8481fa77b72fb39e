// One unused variable: a warning under -Wall, which the CI's build must refuse.
int Sonda() {
    int sobra = 0;
    return 1;
}

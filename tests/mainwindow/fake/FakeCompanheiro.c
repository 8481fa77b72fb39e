/* Records its start in "<its own path>.iniciado" (one line with its pid per start) and
   stays alive until ended, so that it shows in the process list. */
#include <stdio.h>
#include <unistd.h>

int main(int argc, char** argv) {
    char caminho[4096];
    ssize_t n = readlink("/proc/self/exe", caminho, sizeof caminho - 16);
    (void)argc;
    (void)argv;
    if (n <= 0) return 1;
    caminho[n] = '\0';
    char marca[4200];
    snprintf(marca, sizeof marca, "%s.iniciado", caminho);
    FILE* f = fopen(marca, "a");
    if (!f) return 1;
    fprintf(f, "%ld\n", (long)getpid());
    fclose(f);
    for (int i = 0; i < 600; ++i) sleep(1);
    return 0;
}

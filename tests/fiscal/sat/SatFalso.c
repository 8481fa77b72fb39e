/* A stand-in SAT vendor library for the tests. Each entry point answers from the script
 * file named by QELT_SAT_ROTEIRO: lines "EntryPoint<TAB>answer", used in order for that
 * entry point (the last one repeats). In the answer, {sessao} becomes the session number
 * received and {consultada} the session asked by ConsultarNumeroSessao. Every call is
 * appended to the file named by QELT_SAT_CHAMADAS as "EntryPoint|arg|arg...". Built a
 * second time without ConsultarUltimaSessaoFiscal, as older libraries are. */
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#if defined(_WIN32)
/* Puts the entry points in the DLL's export table, so they can be looked up by name at run time. */
#define SAT_EXPORT __declspec(dllexport)
#else
/* Keeps the entry points visible to a lookup by name even when the build hides symbols by default. */
#define SAT_EXPORT __attribute__((visibility("default")))
#endif

/* Holds the latest answer, owned by this library. The next answer frees it, so a caller must copy
   the text before calling again. */
static char* resposta_sat = NULL;
/* Name of the script that the marks in usadas belong to. */
static char roteiro_atual[4096];
static int usadas[256]; /* answers used per script line */

/* Opens, appends and closes on every call, so a test can read the record while the library is
   still loaded. Arguments are written as they come: one that contains line breaks spreads its call
   over several lines. */
static void registrar(const char* ponto, const char* formato, ...) {
    const char* arquivo = getenv("QELT_SAT_CHAMADAS");
    FILE* f;
    va_list args;
    /* With no record file named, calls are simply not recorded and still get their answers. */
    if (!arquivo || !*arquivo) return;
    f = fopen(arquivo, "a");
    if (!f) return;
    fputs(ponto, f);
    va_start(args, formato);
    vfprintf(f, formato, args);
    va_end(args);
    fputc('\n', f);
    fclose(f);
}

/* Builds the answer in resposta_sat by copying the model character by character and swapping each
   placeholder for its number. Session 1001 turns "{sessao}|06000" into "1001|06000". An empty
   model gives an empty string, not NULL. */
static void substituir(const char* modelo, int sessao, int consultada) {
    /* The extra bytes cover the terminator and numbers longer than their placeholder. */
    size_t cap = strlen(modelo) + 64, n = 0;
    char numero[32];
    free(resposta_sat);
    resposta_sat = malloc(cap);
    while (*modelo) {
        const char* valor = NULL;
        if (strncmp(modelo, "{sessao}", 8) == 0) {
            snprintf(numero, sizeof numero, "%d", sessao);
            valor = numero;
            modelo += 8;
        } else if (strncmp(modelo, "{consultada}", 12) == 0) {
            snprintf(numero, sizeof numero, "%d", consultada);
            valor = numero;
            modelo += 12;
        }
        if (valor) {
            size_t k = strlen(valor);
            memcpy(resposta_sat + n, valor, k);
            n += k;
        } else {
            resposta_sat[n++] = *modelo++;
        }
    }
    resposta_sat[n] = '\0';
}

/* Picks the answer for one call by scanning the whole script: the first line for this entry point
   not used yet wins, otherwise its last line is given again. A script that cannot be opened, or
   has no line for the entry point, gives an empty answer. */
static char* responder(const char* ponto, int sessao, int consultada) {
    const char* nome = getenv("QELT_SAT_ROTEIRO");
    FILE* f;
    /* Static because a line may hold a whole coupon in Base64, and a megabyte is too much for many
       stacks. */
    static char linha[1 << 20];
    char ultima[1 << 16];
    int indice = 0, achou = 0, usar = -1, ultimaIndice = -1;
    size_t tam = strlen(ponto);
    ultima[0] = '\0';
    if (!nome) nome = "";
    /* Another script name clears the marks. Rewriting a file under the same name would not, so
       each new script needs a new name. */
    if (strcmp(nome, roteiro_atual) != 0) {
        strncpy(roteiro_atual, nome, sizeof roteiro_atual - 1);
        memset(usadas, 0, sizeof usadas);
    }
    f = fopen(nome, "r");
    if (!f) {
        substituir("", sessao, consultada);
        return resposta_sat;
    }
    /* usadas has one mark per line, so lines from the 257th on are not considered. */
    while (fgets(linha, sizeof linha, f) && indice < 256) {
        size_t len = strlen(linha);
        while (len > 0 && (linha[len - 1] == '\n' || linha[len - 1] == '\r')) linha[--len] = '\0';
        /* Requires a tab right after the name, so an entry point whose name begins another's does
           not take its lines. The index counts every script line, which gives each entry point its
           own marks. */
        if (strncmp(linha, ponto, tam) == 0 && linha[tam] == '\t') {
            ultimaIndice = indice;
            if (!achou && !usadas[indice]) {
                usar = indice;
                achou = 1;
                substituir(linha + tam + 1, sessao, consultada);
            }
            /* While each match so far is already used, keeps the newest one; if the scan ends
               without a free line, this is the answer to repeat. */
            if (!achou) snprintf(ultima, sizeof ultima, "%s", linha + tam + 1);
        }
        ++indice;
    }
    fclose(f);
    /* Marks the line only now, after the scan. With two lines for an entry point, calls one and
       two take them in turn and call three gets the second again. */
    if (usar >= 0) {
        usadas[usar] = 1;
    } else if (ultimaIndice >= 0) {
        substituir(ultima, sessao, consultada);
    } else {
        substituir("", sessao, consultada);
    }
    return resposta_sat;
}

SAT_EXPORT char* AssociarAssinatura(int s, const char* c, const char* cnpj, const char* ass) {
    registrar("AssociarAssinatura", "|%d|%s|%s|%s", s, c, cnpj, ass);
    return responder("AssociarAssinatura", s, 0);
}
SAT_EXPORT char* AtivarSAT(int s, int sub, const char* c, const char* cnpj, int uf) {
    registrar("AtivarSAT", "|%d|%d|%s|%s|%d", s, sub, c, cnpj, uf);
    return responder("AtivarSAT", s, 0);
}
/* Defines an entry point that takes only a session and an activation code. #Nome turns the symbol
   into text, so the exported name, the record and the script key are the same word. */
#define SAT_SC(Nome)                                                                                                  \
    SAT_EXPORT char* Nome(int s, const char* c) {                                                                     \
        registrar(#Nome, "|%d|%s", s, c);                                                                             \
        return responder(#Nome, s, 0);                                                                                \
    }
SAT_SC(AtualizarSoftwareSAT)
SAT_SC(BloquearSAT)
SAT_SC(ConsultarStatusOperacional)
SAT_SC(DesbloquearSAT)
SAT_SC(ExtrairLogs)
#ifndef SAT_SEM_ULTIMA_SESSAO
SAT_SC(ConsultarUltimaSessaoFiscal)
#endif
SAT_EXPORT char* CancelarUltimaVenda(int s, const char* c, const char* chave, const char* dados) {
    registrar("CancelarUltimaVenda", "|%d|%s|%s|%s", s, c, chave, dados);
    return responder("CancelarUltimaVenda", s, 0);
}
SAT_EXPORT char* ComunicarCertificadoICPBRASIL(int s, const char* c, const char* cert) {
    registrar("ComunicarCertificadoICPBRASIL", "|%d|%s|%s", s, c, cert);
    return responder("ComunicarCertificadoICPBRASIL", s, 0);
}
SAT_EXPORT char* ConfigurarInterfaceDeRede(int s, const char* c, const char* dados) {
    registrar("ConfigurarInterfaceDeRede", "|%d|%s|%s", s, c, dados);
    return responder("ConfigurarInterfaceDeRede", s, 0);
}
/* The one entry point that passes on a queried session; for the others {consultada} becomes 0. */
SAT_EXPORT char* ConsultarNumeroSessao(int s, const char* c, int consultada) {
    registrar("ConsultarNumeroSessao", "|%d|%s|%d", s, c, consultada);
    return responder("ConsultarNumeroSessao", s, consultada);
}
/* Takes no activation code, so its record holds just the session. */
SAT_EXPORT char* ConsultarSAT(int s) {
    registrar("ConsultarSAT", "|%d", s);
    return responder("ConsultarSAT", s, 0);
}
SAT_EXPORT char* EnviarDadosVenda(int s, const char* c, const char* dados) {
    registrar("EnviarDadosVenda", "|%d|%s|%s", s, c, dados);
    return responder("EnviarDadosVenda", s, 0);
}
SAT_EXPORT char* TesteFimAFim(int s, const char* c, const char* dados) {
    registrar("TesteFimAFim", "|%d|%s|%s", s, c, dados);
    return responder("TesteFimAFim", s, 0);
}
SAT_EXPORT char* TrocarCodigoDeAtivacao(int s, const char* c, int opcao, const char* novo, const char* conf) {
    registrar("TrocarCodigoDeAtivacao", "|%d|%s|%d|%s|%s", s, c, opcao, novo, conf);
    return responder("TrocarCodigoDeAtivacao", s, 0);
}

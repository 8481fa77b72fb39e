#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesBase {

using F = TFormatoCampo;

std::vector<TCampoCNAB> Junto(std::vector<TCampoCNAB> a, std::initializer_list<TCampoCNAB> b) {
    a.insert(a.end(), b);
    return a;
}

std::vector<TCampoCNAB> SegmentoDoBanco240(const char* banco, const char* segmento,
                                           std::initializer_list<TCampoCNAB> resto) {
    const TCampoCNAB numero =
        banco ? TCampoCNAB{1, 3, F::K, "banco", banco} : TCampoCNAB{1, 3, F::N, "banco"};
    return Junto({numero,
                  {4, 7, F::K, "lote", "0001"},
                  {8, 8, F::K, "registro", "3"},
                  {9, 13, F::N, "sequência"},
                  {14, 14, F::K, "segmento", segmento},
                  {15, 15, F::B},
                  {16, 17, F::A, "movimento"}},
                 resto);
}

std::vector<TCampoCNAB> Segmento240(const char* segmento, std::initializer_list<TCampoCNAB> resto) {
    return SegmentoDoBanco240(nullptr, segmento, resto);
}

const TDescricaoRegistro& Header400() {
    static const TDescricaoRegistro d(QStringLiteral("base 400 header"), 400,
                                      {{1, 11, F::K, "registro", "01REMESSA01"},
                                       {12, 26, F::K, "serviço", "COBRANCA       "},
                                       {27, 46, F::N, "código do cedente"},
                                       {47, 76, F::A, "nome do cedente"},
                                       {77, 79, F::N, "banco"},
                                       {80, 94, F::A, "nome do banco"},
                                       {95, 100, F::A, "data do arquivo"},
                                       {101, 107, F::B},
                                       {108, 110, F::D, "parâmetro de movimento"},
                                       {111, 117, F::N, "número da remessa"},
                                       {118, 394, F::B},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

const TDescricaoRegistro& Trailer400() {
    static const TDescricaoRegistro d(
        QStringLiteral("base 400 trailer"), 400,
        {{1, 1, F::K, "registro", "9"}, {2, 394, F::B}, {395, 400, F::N, "sequência"}});
    return d;
}

const TDescricaoRegistro& Mensagens400() {
    static const TDescricaoRegistro d(QStringLiteral("base 400 mensagens"), 400,
                                      {{1, 1, F::K, "registro", "2"},
                                       {2, 81, F::A, "mensagem 2"},
                                       {82, 161, F::A, "mensagem 3"},
                                       {162, 241, F::A, "mensagem 4"},
                                       {242, 321, F::A, "mensagem 5"},
                                       {322, 327, F::K, "data 1", "000000"},
                                       {328, 340, F::K, "valor 1", "0000000000000"},
                                       {341, 346, F::K, "data 2", "000000"},
                                       {347, 359, F::K, "valor 2", "0000000000000"},
                                       {360, 366, F::B},
                                       {367, 369, F::N, "carteira"},
                                       {370, 374, F::N, "agência"},
                                       {375, 381, F::N, "conta"},
                                       {382, 382, F::A, "dígito da conta"},
                                       {383, 393, F::N, "nosso número"},
                                       {394, 394, F::A, "dígito do nosso número"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

const TDescricaoRegistro& HeaderArquivo240() {
    static const TDescricaoRegistro d(QStringLiteral("base 240 header de arquivo"), 240,
                                      {{1, 3, F::N, "banco"},
                                       {4, 7, F::K, "lote", "0000"},
                                       {8, 8, F::K, "registro", "0"},
                                       {9, 17, F::B},
                                       {18, 18, F::A, "tipo de inscrição"},
                                       {19, 32, F::N, "CNPJ/CPF"},
                                       {33, 52, F::A, "convênio"},
                                       {53, 57, F::N, "agência"},
                                       {58, 58, F::A, "dígito da agência"},
                                       {59, 72, F::A, "conta"},
                                       {73, 102, F::A, "nome do cedente"},
                                       {103, 132, F::A, "nome do banco"},
                                       {133, 142, F::B},
                                       {143, 143, F::K, "remessa", "1"},
                                       {144, 151, F::A, "data"},
                                       {152, 157, F::A, "hora"},
                                       {158, 163, F::N, "número da remessa"},
                                       {164, 166, F::N, "versão do arquivo"},
                                       {167, 171, F::N, "densidade"},
                                       {172, 240, F::A, "complemento"}});
    return d;
}

const TDescricaoRegistro& HeaderLote240() {
    static const TDescricaoRegistro d(QStringLiteral("base 240 header de lote"), 240,
                                      {{1, 3, F::N, "banco"},
                                       {4, 7, F::K, "lote", "0001"},
                                       {8, 8, F::K, "registro", "1"},
                                       {9, 9, F::K, "operação", "R"},
                                       {10, 11, F::K, "serviço", "01"},
                                       {12, 13, F::B},
                                       {14, 16, F::N, "versão do lote"},
                                       {17, 17, F::B},
                                       {18, 18, F::A, "tipo de inscrição"},
                                       {19, 33, F::N, "CNPJ/CPF"},
                                       {34, 53, F::A, "convênio"},
                                       {54, 58, F::N, "agência"},
                                       {59, 59, F::A, "dígito da agência"},
                                       {60, 73, F::A, "conta"},
                                       {74, 103, F::A, "nome do cedente"},
                                       {104, 143, F::B},
                                       {144, 183, F::B},
                                       {184, 191, F::N, "número da remessa"},
                                       {192, 199, F::A, "data"},
                                       {200, 207, F::K, "data do crédito", "00000000"},
                                       {208, 240, F::B}});
    return d;
}

const TDescricaoRegistro& TrailerLote240() {
    static const TDescricaoRegistro d(QStringLiteral("base 240 trailer de lote"), 240,
                                      {{1, 3, F::N, "banco"},
                                       {4, 7, F::K, "lote", "0001"},
                                       {8, 8, F::K, "registro", "5"},
                                       {9, 17, F::B},
                                       {18, 23, F::N, "registros do lote"},
                                       {24, 29, F::N, "títulos"},
                                       {30, 46, F::N, "valor"},
                                       {47, 52, F::K, "títulos 2", "000000"},
                                       {53, 69, F::K, "valor 2", "00000000000000000"},
                                       {70, 75, F::K, "títulos 3", "000000"},
                                       {76, 92, F::K, "valor 3", "00000000000000000"},
                                       {93, 98, F::K, "títulos 4", "000000"},
                                       {99, 115, F::K, "valor 4", "00000000000000000"},
                                       {116, 123, F::B},
                                       {124, 240, F::B}});
    return d;
}

const TDescricaoRegistro& TrailerArquivo240() {
    static const TDescricaoRegistro d(QStringLiteral("base 240 trailer de arquivo"), 240,
                                      {{1, 3, F::N, "banco"},
                                       {4, 7, F::K, "lote", "9999"},
                                       {8, 8, F::K, "registro", "9"},
                                       {9, 17, F::B},
                                       {18, 23, F::K, "lotes", "000001"},
                                       {24, 29, F::N, "registros"},
                                       {30, 35, F::K, "contas", "000000"},
                                       {36, 240, F::B}});
    return d;
}

QList<const TDescricaoRegistro*> Todas() {
    return {&Header400(),     &Trailer400(),     &Mensagens400(),     &HeaderArquivo240(),
            &HeaderLote240(), &TrailerLote240(), &TrailerArquivo240()};
}

} // namespace qelt::collection::DescricoesBase

#include "collection/DescricoesBase.h"

#include <algorithm>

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

std::vector<TCampoCNAB> ComDiferencas(const std::vector<TCampoCNAB>& padrao,
                                      std::initializer_list<TCampoCNAB> diferencas) {
    return ComDiferencas(padrao, std::vector<TCampoCNAB>(diferencas));
}

std::vector<TCampoCNAB> ComDiferencas(const std::vector<TCampoCNAB>& padrao,
                                      const std::vector<TCampoCNAB>& diferencas) {
    std::vector<TCampoCNAB> campos(diferencas);
    for (const TCampoCNAB& c : padrao)
        if (std::none_of(diferencas.begin(), diferencas.end(),
                         [&c](const TCampoCNAB& d) { return d.de <= c.ate && c.de <= d.ate; }))
            campos.push_back(c);
    std::sort(campos.begin(), campos.end(),
              [](const TCampoCNAB& a, const TCampoCNAB& b) { return a.de < b.de; });
    return campos;
}

std::vector<TCampoCNAB> RegistroFebraban240(TRegistroFebraban registro,
                                            std::initializer_list<TCampoCNAB> diferencas) {
    static const std::vector<TCampoCNAB> headerArquivo{{1, 3, F::N, "banco"},
                                                       {4, 7, F::K, "lote", "0000"},
                                                       {8, 8, F::K, "registro", "0"},
                                                       {9, 17, F::B},
                                                       {18, 18, F::A, "tipo de inscrição"},
                                                       {19, 32, F::N, "CNPJ/CPF"},
                                                       {33, 52, F::A, "convênio"},
                                                       {53, 57, F::N, "agência"},
                                                       {58, 58, F::B},
                                                       {59, 70, F::N, "conta"},
                                                       {71, 71, F::A, "dígito da conta"},
                                                       {72, 72, F::B},
                                                       {73, 102, F::A, "nome do cedente"},
                                                       {103, 132, F::A, "nome do banco"},
                                                       {133, 142, F::B},
                                                       {143, 143, F::K, "remessa", "1"},
                                                       {144, 151, F::A, "data"},
                                                       {152, 157, F::A, "hora"},
                                                       {158, 163, F::N, "número da remessa"},
                                                       {164, 166, F::N, "versão do arquivo"},
                                                       {167, 171, F::K, "densidade", "00000"},
                                                       {172, 240, F::B}};
    static const std::vector<TCampoCNAB> headerLote{{1, 3, F::N, "banco"},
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
                                                    {59, 59, F::B},
                                                    {60, 71, F::N, "conta"},
                                                    {72, 72, F::A, "dígito da conta"},
                                                    {73, 73, F::B},
                                                    {74, 103, F::A, "nome do cedente"},
                                                    {104, 183, F::B},
                                                    {184, 191, F::N, "número da remessa"},
                                                    {192, 199, F::A, "data"},
                                                    {200, 207, F::K, "data do crédito", "00000000"},
                                                    {208, 240, F::B}};
    static const std::vector<TCampoCNAB> trailerLote{{1, 3, F::N, "banco"},
                                                     {4, 7, F::K, "lote", "0001"},
                                                     {8, 8, F::K, "registro", "5"},
                                                     {9, 17, F::B},
                                                     {18, 23, F::N, "registros do lote"},
                                                     {24, 29, F::N, "títulos simples"},
                                                     {30, 46, F::N, "valor simples"},
                                                     {47, 52, F::N, "títulos vinculados"},
                                                     {53, 69, F::N, "valor vinculado"},
                                                     {70, 75, F::N, "títulos caucionados"},
                                                     {76, 92, F::N, "valor caucionado"},
                                                     {93, 98, F::N, "títulos descontados"},
                                                     {99, 115, F::N, "valor descontado"},
                                                     {116, 240, F::B}};
    static const std::vector<TCampoCNAB> trailerArquivo{{1, 3, F::N, "banco"},
                                                        {4, 7, F::K, "lote", "9999"},
                                                        {8, 8, F::K, "registro", "9"},
                                                        {9, 17, F::B},
                                                        {18, 23, F::K, "lotes", "000001"},
                                                        {24, 29, F::N, "registros"},
                                                        {30, 35, F::K, "contas", "000000"},
                                                        {36, 240, F::B}};
    switch (registro) {
    case TRegistroFebraban::HeaderArquivo:
        return ComDiferencas(headerArquivo, diferencas);
    case TRegistroFebraban::HeaderLote:
        return ComDiferencas(headerLote, diferencas);
    case TRegistroFebraban::TrailerLote:
        return ComDiferencas(trailerLote, diferencas);
    case TRegistroFebraban::TrailerArquivo:
        break;
    }
    return ComDiferencas(trailerArquivo, diferencas);
}

std::vector<TCampoCNAB> SegmentoFebraban240(const char* segmento,
                                            std::initializer_list<TCampoCNAB> diferencas, const char* banco) {
    static const std::vector<TCampoCNAB> p{{18, 22, F::N, "agência"},
                                           {23, 23, F::B},
                                           {24, 35, F::N, "conta"},
                                           {36, 36, F::N, "dígito da conta"},
                                           {37, 37, F::B},
                                           {38, 57, F::A, "nosso número"},
                                           {58, 58, F::A, "carteira"},
                                           {59, 59, F::K, "cadastramento", "1"},
                                           {60, 60, F::A, "tipo de documento"},
                                           {61, 62, F::A, "emissão e distribuição"},
                                           {63, 77, F::A, "número do documento"},
                                           {78, 85, F::A, "vencimento"},
                                           {86, 100, F::N, "valor"},
                                           {101, 105, F::K, "agência cobradora", "00000"},
                                           {106, 106, F::B},
                                           {107, 108, F::A, "espécie"},
                                           {109, 109, F::A, "aceite"},
                                           {110, 117, F::A, "emissão"},
                                           {118, 118, F::A, "código de juros"},
                                           {119, 126, F::A, "data de juros"},
                                           {127, 141, F::N, "juros"},
                                           {142, 142, F::A, "código de desconto"},
                                           {143, 150, F::A, "data do desconto"},
                                           {151, 165, F::N, "desconto"},
                                           {166, 180, F::N, "IOF"},
                                           {181, 195, F::N, "abatimento"},
                                           {196, 220, F::A, "seu número"},
                                           {221, 221, F::A, "código de protesto"},
                                           {222, 223, F::N, "dias de protesto"},
                                           {224, 224, F::A, "código de baixa"},
                                           {225, 227, F::N, "dias de baixa"},
                                           {228, 229, F::K, "moeda", "09"},
                                           {230, 239, F::K, "contrato", "0000000000"},
                                           {240, 240, F::B}};
    static const std::vector<TCampoCNAB> q{{18, 18, F::A, "tipo de inscrição"},
                                           {19, 33, F::N, "CNPJ/CPF"},
                                           {34, 73, F::A, "nome"},
                                           {74, 113, F::A, "endereço"},
                                           {114, 128, F::A, "bairro"},
                                           {129, 136, F::N, "CEP"},
                                           {137, 151, F::A, "cidade"},
                                           {152, 153, F::A, "UF"},
                                           {154, 154, F::A, "tipo do avalista"},
                                           {155, 169, F::N, "CNPJ/CPF do avalista"},
                                           {170, 209, F::A, "avalista"},
                                           {210, 212, F::K, "banco correspondente", "000"},
                                           {213, 240, F::B}};
    static const std::vector<TCampoCNAB> r{{18, 18, F::K, "zero", "0"},
                                           {19, 26, F::A, "data do desconto 2"},
                                           {27, 41, F::N, "desconto 2"},
                                           {42, 42, F::K, "zero", "0"},
                                           {43, 50, F::A, "data do desconto 3"},
                                           {51, 65, F::N, "desconto 3"},
                                           {66, 66, F::A, "código da multa"},
                                           {67, 74, F::A, "data da multa"},
                                           {75, 89, F::N, "multa"},
                                           {90, 99, F::B},
                                           {100, 139, F::B},
                                           {140, 199, F::B},
                                           {200, 207, F::K, "zeros", "00000000"},
                                           {208, 215, F::K, "zeros", "00000000"},
                                           {216, 216, F::B},
                                           {217, 228, F::K, "zeros", "000000000000"},
                                           {229, 230, F::B},
                                           {231, 231, F::K, "zero", "0"},
                                           {232, 240, F::B}};
    static const std::vector<TCampoCNAB> s{{18, 18, F::K, "tipo de impressão", "1"},
                                           {19, 58, F::A, "mensagem 5"},
                                           {59, 98, F::A, "mensagem 6"},
                                           {99, 138, F::A, "mensagem 7"},
                                           {139, 178, F::A, "mensagem 8"},
                                           {179, 218, F::A, "mensagem 9"},
                                           {219, 240, F::B}};
    const std::vector<TCampoCNAB>* padrao = &s;
    switch (segmento[0]) {
    case 'P':
        padrao = &p;
        break;
    case 'Q':
        padrao = &q;
        break;
    case 'R':
        padrao = &r;
        break;
    default:
        break;
    }
    std::vector<TCampoCNAB> campos = SegmentoDoBanco240(banco, segmento);
    const std::vector<TCampoCNAB> resto = ComDiferencas(*padrao, diferencas);
    campos.insert(campos.end(), resto.begin(), resto.end());
    return campos;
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
    static const TDescricaoRegistro d(
        QStringLiteral("base 240 header de arquivo"), 240,
        RegistroFebraban240(TRegistroFebraban::HeaderArquivo, {{58, 58, F::A, "dígito da agência"},
                                                               {59, 72, F::A, "conta"},
                                                               {167, 171, F::N, "densidade"},
                                                               {172, 240, F::A, "complemento"}}));
    return d;
}

const TDescricaoRegistro& HeaderLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("base 240 header de lote"), 240,
        RegistroFebraban240(TRegistroFebraban::HeaderLote, {{59, 59, F::A, "dígito da agência"},
                                                            {60, 73, F::A, "conta"},
                                                            {104, 143, F::B},
                                                            {144, 183, F::B}}));
    return d;
}

const TDescricaoRegistro& TrailerLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("base 240 trailer de lote"), 240,
        RegistroFebraban240(TRegistroFebraban::TrailerLote, {{47, 52, F::K, "títulos 2", "000000"},
                                                             {53, 69, F::K, "valor 2", "00000000000000000"},
                                                             {70, 75, F::K, "títulos 3", "000000"},
                                                             {76, 92, F::K, "valor 3", "00000000000000000"},
                                                             {93, 98, F::K, "títulos 4", "000000"},
                                                             {99, 115, F::K, "valor 4", "00000000000000000"},
                                                             {116, 123, F::B},
                                                             {124, 240, F::B}}));
    return d;
}

const TDescricaoRegistro& TrailerArquivo240() {
    static const TDescricaoRegistro d(QStringLiteral("base 240 trailer de arquivo"), 240,
                                      RegistroFebraban240(TRegistroFebraban::TrailerArquivo));
    return d;
}

QList<const TDescricaoRegistro*> Todas() {
    return {&Header400(),     &Trailer400(),     &Mensagens400(),     &HeaderArquivo240(),
            &HeaderLote240(), &TrailerLote240(), &TrailerArquivo240()};
}

} // namespace qelt::collection::DescricoesBase

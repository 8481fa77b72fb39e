#include "collection/banks/sicoob/DescricoesSicoob.h"

#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesSicoob {

using F = TFormatoCampo;

namespace {} // namespace

const TDescricaoRegistro& Header400() {
    static const TDescricaoRegistro d(QStringLiteral("Sicoob 400 header"), 400,
                                      {{1, 11, F::K, "remessa", "01REMESSA01"},
                                       {12, 19, F::A, "serviço"},
                                       {20, 26, F::B},
                                       {27, 30, F::D, "agência"},
                                       {31, 31, F::D, "dígito da agência"},
                                       {32, 40, F::N, "código do beneficiário"},
                                       {41, 46, F::B},
                                       {47, 76, F::D, "nome do beneficiário"},
                                       {77, 94, F::K, "identificação do banco", "756BANCOOBCED     "},
                                       {95, 100, F::A, "data do arquivo"},
                                       {101, 107, F::N, "número da remessa"},
                                       {108, 394, F::B},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

const TDescricaoRegistro& Detalhe400() {
    static const TDescricaoRegistro d(QStringLiteral("Sicoob 400 detalhe"), 400,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 3, F::A, "tipo de inscrição"},
                                       {4, 17, F::D, "CNPJ/CPF"},
                                       {18, 21, F::N, "agência"},
                                       {22, 22, F::N, "dígito da agência"},
                                       {23, 30, F::N, "conta"},
                                       {31, 31, F::D, "dígito da conta"},
                                       {32, 37, F::K, "zeros", "000000"},
                                       {38, 62, F::A, "seu número"},
                                       {63, 74, F::N, "nosso número"},
                                       {75, 76, F::N, "parcela"},
                                       {77, 78, F::K, "zeros", "00"},
                                       {79, 85, F::B},
                                       {86, 101, F::K, "zeros", "0000000000000000"},
                                       {102, 105, F::B},
                                       {106, 106, F::A, "emissão"},
                                       {107, 108, F::N, "modalidade"},
                                       {109, 110, F::A, "movimento"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 142, F::N, "banco"},
                                       {143, 146, F::N, "agência"},
                                       {147, 147, F::D, "dígito da agência"},
                                       {148, 149, F::A, "espécie"},
                                       {150, 150, F::A, "aceite"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 158, F::N, "instrução 1"},
                                       {159, 160, F::N, "instrução 2"},
                                       {161, 166, F::N, "mora"},
                                       {167, 172, F::N, "multa"},
                                       {173, 173, F::A, "distribuição"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 193, F::K, "fixo", "9"},
                                       {194, 218, F::K, "zeros", "0000000000000000000000000"},
                                       {219, 220, F::A, "tipo de inscrição do pagador"},
                                       {221, 234, F::N, "CNPJ/CPF do pagador"},
                                       {235, 274, F::A, "nome do pagador"},
                                       {275, 311, F::A, "endereço"},
                                       {312, 326, F::A, "bairro"},
                                       {327, 334, F::A, "CEP"},
                                       {335, 349, F::A, "cidade"},
                                       {350, 351, F::A, "UF"},
                                       {352, 391, F::A, "mensagem"},
                                       {392, 393, F::N, "dias de protesto"},
                                       {394, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

const TDescricaoRegistro& HeaderArquivo240() {
    static const TDescricaoRegistro d(QStringLiteral("Sicoob 240 header de arquivo"), 240,
                                      {{1, 3, F::N, "banco"},
                                       {4, 7, F::K, "lote", "0000"},
                                       {8, 8, F::K, "registro", "0"},
                                       {9, 17, F::B},
                                       {18, 18, F::A, "tipo de inscrição"},
                                       {19, 32, F::N, "CNPJ/CPF"},
                                       {33, 52, F::A, "convênio"},
                                       {53, 57, F::N, "agência"},
                                       {58, 58, F::N, "dígito da agência"},
                                       {59, 70, F::N, "conta"},
                                       {71, 71, F::N, "dígito da conta"},
                                       {72, 72, F::N, "dígito agência/conta"},
                                       {73, 102, F::A, "nome do beneficiário"},
                                       {103, 132, F::K, "nome do banco", "SICOOB                        "},
                                       {133, 142, F::B},
                                       {143, 143, F::K, "remessa", "1"},
                                       {144, 151, F::A, "data de geração"},
                                       {152, 157, F::A, "hora de geração"},
                                       {158, 163, F::N, "número da remessa"},
                                       {164, 166, F::N, "versão"},
                                       {167, 171, F::K, "densidade", "00000"},
                                       {172, 240, F::B}});
    return d;
}

const TDescricaoRegistro& HeaderLote240() {
    static const TDescricaoRegistro d(QStringLiteral("Sicoob 240 header de lote"), 240,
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
                                       {34, 53, F::B},
                                       {54, 58, F::N, "agência"},
                                       {59, 59, F::N, "dígito da agência"},
                                       {60, 71, F::N, "conta"},
                                       {72, 72, F::N, "dígito da conta"},
                                       {73, 73, F::B},
                                       {74, 103, F::A, "nome do beneficiário"},
                                       {104, 183, F::B},
                                       {184, 191, F::N, "número da remessa"},
                                       {192, 199, F::A, "data de gravação"},
                                       {200, 207, F::K, "data do crédito", "00000000"},
                                       {208, 240, F::B}});
    return d;
}

const TDescricaoRegistro& SegmentoP() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicoob 240 segmento P"), 240,
        DescricoesBase::Segmento240("P", {{18, 22, F::N, "agência"},
                                          {23, 23, F::N, "dígito da agência"},
                                          {24, 35, F::N, "conta"},
                                          {36, 36, F::N, "dígito da conta"},
                                          {37, 37, F::B},
                                          {38, 47, F::N, "nosso número"},
                                          {48, 49, F::N, "parcela"},
                                          {50, 51, F::N, "modalidade"},
                                          {52, 52, F::K, "tipo de formulário", "4"},
                                          {53, 57, F::B},
                                          {58, 58, F::A, "carteira"},
                                          {59, 59, F::K, "cadastramento", "0"},
                                          {60, 60, F::B},
                                          {61, 61, F::A, "emissão"},
                                          {62, 62, F::A, "distribuição"},
                                          {63, 77, F::A, "número do documento"},
                                          {78, 85, F::A, "vencimento"},
                                          {86, 100, F::N, "valor"},
                                          {101, 105, F::K, "agência cobradora", "00000"},
                                          {106, 106, F::B},
                                          {107, 108, F::A, "espécie"},
                                          {109, 109, F::A, "aceite"},
                                          {110, 117, F::A, "emissão"},
                                          {118, 118, F::N, "código de mora"},
                                          {119, 126, F::A, "data de mora"},
                                          {127, 141, F::N, "mora"},
                                          {142, 142, F::A, "código de desconto"},
                                          {143, 150, F::A, "data de desconto"},
                                          {151, 165, F::N, "desconto"},
                                          {166, 180, F::N, "IOF"},
                                          {181, 195, F::N, "abatimento"},
                                          {196, 220, F::A, "seu número"},
                                          {221, 221, F::A, "código de protesto"},
                                          {222, 223, F::N, "dias de protesto"},
                                          {224, 224, F::K, "código de baixa", "0"},
                                          {225, 227, F::B},
                                          {228, 229, F::K, "moeda", "09"},
                                          {230, 239, F::N, "contrato"},
                                          {240, 240, F::B}}));
    return d;
}

const TDescricaoRegistro& SegmentoQ() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicoob 240 segmento Q"), 240,
        DescricoesBase::Segmento240("Q", {{18, 18, F::A, "tipo de inscrição"},
                                          {19, 33, F::N, "CNPJ/CPF"},
                                          {34, 73, F::A, "nome"},
                                          {74, 113, F::A, "endereço"},
                                          {114, 128, F::A, "bairro"},
                                          {129, 136, F::N, "CEP"},
                                          {137, 151, F::A, "cidade"},
                                          {152, 153, F::A, "UF"},
                                          {154, 154, F::A, "tipo do avalista"},
                                          {155, 169, F::N, "CNPJ/CPF do avalista"},
                                          {170, 199, F::A, "avalista"},
                                          {200, 209, F::B},
                                          {210, 212, F::K, "banco correspondente", "000"},
                                          {213, 240, F::B}}));
    return d;
}

const TDescricaoRegistro& SegmentoR() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicoob 240 segmento R"), 240,
        DescricoesBase::Segmento240("R", {{18, 18, F::A, "código de desconto 2"},
                                          {19, 26, F::A, "data de desconto 2"},
                                          {27, 41, F::N, "desconto 2"},
                                          {42, 65, F::K, "desconto 3", "000000000000000000000000"},
                                          {66, 66, F::A, "código da multa"},
                                          {67, 74, F::A, "data da multa"},
                                          {75, 89, F::N, "multa"},
                                          {90, 199, F::B},
                                          {200, 207, F::A, "data limite"},
                                          {208, 215, F::K, "banco e agência de débito", "00000000"},
                                          {216, 216, F::B},
                                          {217, 228, F::K, "conta de débito", "000000000000"},
                                          {229, 230, F::B},
                                          {231, 231, F::K, "aviso de débito", "0"},
                                          {232, 240, F::B}}));
    return d;
}

const TDescricaoRegistro& SegmentoS() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicoob 240 segmento S"), 240,
        DescricoesBase::Segmento240("S", {{18, 18, F::K, "tipo de impressão", "3"},
                                          {19, 58, F::A, "mensagem 1"},
                                          {59, 98, F::A, "mensagem 2"},
                                          {99, 138, F::A, "mensagem 3"},
                                          {139, 178, F::A, "mensagem 4"},
                                          {179, 218, F::A, "mensagem 5"},
                                          {219, 240, F::B}}));
    return d;
}

const TDescricaoRegistro& TrailerLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicoob 240 trailer de lote"), 240,
        {{1, 3, F::N, "banco"},
         {4, 7, F::K, "lote", "0001"},
         {8, 8, F::K, "registro", "5"},
         {9, 17, F::B},
         {18, 23, F::N, "registros do lote"},
         {24, 29, F::N, "títulos"},
         {30, 46, F::N, "valor total"},
         {47, 115, F::K, "outras carteiras",
          "000000000000000000000000000000000000000000000000000000000000000000000"},
         {116, 240, F::B}});
    return d;
}

const TDescricaoRegistro& TrailerArquivo240() {
    static const TDescricaoRegistro d(QStringLiteral("Sicoob 240 trailer de arquivo"), 240,
                                      {{1, 3, F::N, "banco"},
                                       {4, 7, F::K, "lote", "9999"},
                                       {8, 8, F::K, "registro", "9"},
                                       {9, 17, F::B},
                                       {18, 23, F::K, "lotes", "000001"},
                                       {24, 29, F::N, "registros do arquivo"},
                                       {30, 35, F::K, "contas", "000000"},
                                       {36, 240, F::B}});
    return d;
}

QList<const TDescricaoRegistro*> Todas() {
    return {&Header400(),        &Detalhe400(),       &DescricoesBase::Trailer400(),
            &HeaderArquivo240(), &HeaderLote240(),    &SegmentoP(),
            &SegmentoQ(),        &SegmentoR(),        &SegmentoS(),
            &TrailerLote240(),   &TrailerArquivo240()};
}

} // namespace qelt::collection::DescricoesSicoob

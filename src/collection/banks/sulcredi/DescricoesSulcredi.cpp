#include "collection/banks/sulcredi/DescricoesSulcredi.h"
#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesSulcredi {

using F = TFormatoCampo;

namespace {} // namespace

const TDescricaoRegistro& HeaderArquivo240() {
    static const TDescricaoRegistro d(QStringLiteral("Sulcredi 240 header de arquivo"), 240,
                                      {{1, 3, F::K, "banco", "322"},
                                       {4, 7, F::K, "lote", "0000"},
                                       {8, 8, F::K, "registro", "0"},
                                       {9, 17, F::B},
                                       {18, 18, F::A, "tipo de inscrição"},
                                       {19, 32, F::N, "CNPJ/CPF"},
                                       {33, 52, F::D, "convênio"},
                                       {53, 57, F::N, "agência"},
                                       {58, 58, F::B},
                                       {59, 70, F::N, "conta"},
                                       {71, 71, F::E, "dígito da conta"},
                                       {72, 72, F::A, "dígito da agência/conta"},
                                       {73, 102, F::A, "nome do cedente"},
                                       {103, 132, F::A, "nome do banco"},
                                       {133, 142, F::B},
                                       {143, 143, F::K, "remessa", "1"},
                                       {144, 151, F::A, "data"},
                                       {152, 157, F::A, "hora"},
                                       {158, 163, F::N, "número da remessa"},
                                       {164, 166, F::N, "versão do arquivo"},
                                       {167, 171, F::N, "densidade"},
                                       {172, 240, F::B}});
    return d;
}

const TDescricaoRegistro& HeaderLote240() {
    static const TDescricaoRegistro d(QStringLiteral("Sulcredi 240 header de lote"), 240,
                                      {{1, 3, F::K, "banco", "322"},
                                       {4, 7, F::K, "lote", "0001"},
                                       {8, 8, F::K, "registro", "1"},
                                       {9, 9, F::K, "operação", "R"},
                                       {10, 11, F::K, "serviço", "01"},
                                       {12, 13, F::B},
                                       {14, 16, F::N, "versão do lote"},
                                       {17, 17, F::B},
                                       {18, 18, F::A, "tipo de inscrição"},
                                       {19, 33, F::N, "CNPJ/CPF"},
                                       {34, 53, F::D, "convênio"},
                                       {54, 58, F::N, "agência"},
                                       {59, 59, F::B},
                                       {60, 71, F::N, "conta"},
                                       {72, 72, F::E, "dígito da conta"},
                                       {73, 73, F::A, "dígito da agência/conta"},
                                       {74, 103, F::A, "nome do cedente"},
                                       {104, 183, F::B},
                                       {184, 191, F::N, "número da remessa"},
                                       {192, 199, F::A, "data"},
                                       {200, 207, F::K, "data do crédito", "00000000"},
                                       {208, 240, F::B}});
    return d;
}

const TDescricaoRegistro& SegmentoP() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sulcredi 240 segmento P"), 240,
        DescricoesBase::SegmentoDoBanco240("322", "P",
                                           {{18, 22, F::N, "agência"},
                                            {23, 23, F::B},
                                            {24, 35, F::N, "conta"},
                                            {36, 36, F::N, "dígito da conta"},
                                            {37, 37, F::A, "dígito da agência/conta"},
                                            {38, 57, F::N, "nosso número"},
                                            {58, 58, F::A, "característica"},
                                            {59, 59, F::A, "tipo de carteira"},
                                            {60, 60, F::A, "tipo de documento"},
                                            {61, 61, F::K, "emissão", "2"},
                                            {62, 62, F::K, "distribuição", "2"},
                                            {63, 77, F::A, "número do documento"},
                                            {78, 85, F::A, "vencimento"},
                                            {86, 100, F::N, "valor"},
                                            {101, 105, F::K, "agência cobradora", "00000"},
                                            {106, 106, F::K, "dígito da cobradora", "0"},
                                            {107, 108, F::A, "espécie"},
                                            {109, 109, F::A, "aceite"},
                                            {110, 117, F::A, "emissão do título"},
                                            {118, 118, F::A, "código de mora"},
                                            {119, 126, F::A, "data de mora"},
                                            {127, 141, F::N, "mora"},
                                            {142, 142, F::A, "código do desconto"},
                                            {143, 150, F::A, "data do desconto"},
                                            {151, 165, F::N, "desconto"},
                                            {166, 180, F::N, "IOF"},
                                            {181, 195, F::N, "abatimento"},
                                            {196, 220, F::A, "seu número"},
                                            {221, 221, F::A, "código de protesto"},
                                            {222, 223, F::N, "dias de protesto"},
                                            {224, 224, F::A, "código de baixa"},
                                            {225, 227, F::A, "dias de baixa"},
                                            {228, 229, F::K, "moeda", "09"},
                                            {230, 239, F::K, "contrato", "0000000000"},
                                            {240, 240, F::K, "uso livre", "1"}}));
    return d;
}

const TDescricaoRegistro& SegmentoQ() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sulcredi 240 segmento Q"), 240,
        DescricoesBase::SegmentoDoBanco240("322", "Q",
                                           {{18, 18, F::A, "tipo de inscrição do pagador"},
                                            {19, 33, F::N, "CNPJ/CPF do pagador"},
                                            {34, 73, F::A, "nome do pagador"},
                                            {74, 113, F::A, "endereço do pagador"},
                                            {114, 128, F::A, "bairro"},
                                            {129, 133, F::N, "CEP"},
                                            {134, 136, F::N, "sufixo do CEP"},
                                            {137, 151, F::A, "cidade"},
                                            {152, 153, F::A, "UF"},
                                            {154, 154, F::A, "tipo de inscrição do avalista"},
                                            {155, 169, F::N, "CNPJ/CPF do avalista"},
                                            {170, 209, F::A, "nome do avalista"},
                                            {210, 212, F::K, "banco correspondente", "000"},
                                            {213, 240, F::B}}));
    return d;
}

const TDescricaoRegistro& SegmentoR() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sulcredi 240 segmento R"), 240,
        DescricoesBase::SegmentoDoBanco240("322", "R",
                                           {{18, 18, F::K, "desconto 2", "0"},
                                            {19, 26, F::K, "data do desconto 2", "00000000"},
                                            {27, 41, F::K, "valor do desconto 2", "000000000000000"},
                                            {42, 42, F::K, "desconto 3", "0"},
                                            {43, 50, F::K, "data do desconto 3", "00000000"},
                                            {51, 65, F::K, "valor do desconto 3", "000000000000000"},
                                            {66, 66, F::A, "código da multa"},
                                            {67, 74, F::A, "data da multa"},
                                            {75, 89, F::N, "multa"},
                                            {90, 199, F::B},
                                            {200, 207, F::K, "ocorrência do pagador", "00000000"},
                                            {208, 210, F::K, "banco de débito", "000"},
                                            {211, 215, F::K, "agência de débito", "00000"},
                                            {216, 216, F::B},
                                            {217, 228, F::K, "conta de débito", "000000000000"},
                                            {229, 230, F::B},
                                            {231, 231, F::K, "aviso de débito", "0"},
                                            {232, 240, F::B}}));
    return d;
}

const TDescricaoRegistro& TrailerLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sulcredi 240 trailer de lote"), 240,
        {{1, 3, F::K, "banco", "322"},
         {4, 7, F::K, "lote", "0001"},
         {8, 8, F::K, "registro", "5"},
         {9, 17, F::B},
         {18, 23, F::N, "segmentos"},
         {24, 29, F::N, "títulos"},
         {30, 46, F::N, "valor"},
         {47, 115, F::K, "outras carteiras",
          "000000000000000000000000000000000000000000000000000000000000000000000"},
         {116, 240, F::B}});
    return d;
}

const TDescricaoRegistro& TrailerArquivo240() {
    static const TDescricaoRegistro d(QStringLiteral("Sulcredi 240 trailer de arquivo"), 240,
                                      {{1, 3, F::K, "banco", "322"},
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
    return {&HeaderArquivo240(), &HeaderLote240(),  &SegmentoP(),        &SegmentoQ(),
            &SegmentoR(),        &TrailerLote240(), &TrailerArquivo240()};
}

} // namespace qelt::collection::DescricoesSulcredi

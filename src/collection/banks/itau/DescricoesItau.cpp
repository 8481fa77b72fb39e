/*
 * Describes, position by position, the records of the Itaú remittance: three CNAB 240 segments and
 * seven CNAB 400 records. Each function builds its description once and returns a reference to it,
 * and Todas gathers them for code that needs to go through the whole set. Ranges count from 1 and
 * include both ends. The CNAB 400 records are written out in full, while the segments give their
 * own ranges to a shared FEBRABAN builder. Nothing here writes or reads a record, so a change of
 * layout has to be made in the record's writer as well.
 */
#include "collection/banks/itau/DescricoesItau.h"
#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesItau {

using F = TFormatoCampo;

namespace {} // namespace

// The list holds Itaú's own positions only, together with the bank code 341. It leaves gaps, such
// as 23 and 78 to 105, that are left to the shared segment description. A range changed here must
// still fit between those neighbours.
const TDescricaoRegistro& SegmentoP() {
    // A function-level static is built on the first call, and C++ guarantees that this happens
    // once even with several threads. The same holds for the other descriptions.
    static const TDescricaoRegistro d(
        QStringLiteral("Itaú 240 segmento P"), 240,
        DescricoesBase::SegmentoFebraban240("P",
                                            {{18, 18, F::K, "zero", "0"},
                                             {19, 22, F::N, "agência"},
                                             {24, 30, F::K, "zeros", "0000000"},
                                             {31, 35, F::N, "conta"},
                                             {36, 36, F::B},
                                             {37, 37, F::A, "dígito da conta"},
                                             {38, 40, F::D, "carteira"},
                                             {41, 48, F::N, "nosso número"},
                                             {49, 49, F::A, "DAC"},
                                             {50, 57, F::B},
                                             {58, 62, F::K, "zeros", "00000"},
                                             {63, 72, F::A, "número do documento"},
                                             {73, 77, F::B},
                                             {106, 106, F::K, "zero", "0"},
                                             {118, 118, F::K, "zero", "0"},
                                             {142, 142, F::K, "zero", "0"},
                                             {225, 226, F::N, "dias de baixa"},
                                             {227, 239, F::K, "zeros", "0000000000000"}},
                                            "341"));
    // The reference stays valid until the program ends, so callers may keep its address.
    return d;
}

// Itaú uses 30 positions for each name and leaves the next ten as a separate unnamed range: 34 to
// 63 and 64 to 73 for the payer, 170 to 199 and 200 to 209 for the guarantor. Widening a name
// means shrinking the range after it.
const TDescricaoRegistro& SegmentoQ() {
    static const TDescricaoRegistro d(
        QStringLiteral("Itaú 240 segmento Q"), 240,
        DescricoesBase::SegmentoFebraban240(
            "Q",
            {{34, 63, F::A, "nome"}, {64, 73, F::B}, {170, 199, F::A, "nome do avalista"}, {200, 209, F::B}},
            "341"));
    return d;
}

// The empty list means that Itaú has no positions of its own in this segment; apart from the bank
// code it is the shared description.
const TDescricaoRegistro& SegmentoR() {
    static const TDescricaoRegistro d(QStringLiteral("Itaú 240 segmento R"), 240,
                                      DescricoesBase::SegmentoFebraban240("R", {}, "341"));
    return d;
}

// The ranges follow one another without a gap or overlap from 1 to 400, as they do in the other
// CNAB 400 records below, so moving one boundary means moving its neighbour. A row with a fixed
// text has a text exactly as long as its range: "COBRANCA" is followed by seven blanks to fill the
// fifteen positions 12 to 26. The sequence is fixed at 000001 because the header is the first
// record.
const TDescricaoRegistro& Header400() {
    static const TDescricaoRegistro d(QStringLiteral("Itaú 400 header"), 400,
                                      {{1, 11, F::K, "registro", "01REMESSA01"},
                                       {12, 26, F::K, "serviço", "COBRANCA       "},
                                       {27, 30, F::N, "agência"},
                                       {31, 32, F::K, "zeros", "00"},
                                       {33, 37, F::N, "conta"},
                                       {38, 38, F::N, "dígito da conta"},
                                       {39, 46, F::B},
                                       {47, 76, F::A, "nome do cedente"},
                                       {77, 79, F::K, "banco", "341"},
                                       {80, 94, F::A, "nome do banco"},
                                       {95, 100, F::A, "data"},
                                       {101, 394, F::B},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

// The ordinary detail. Agency, two zeros, account and digit take 18 to 29, in the same order as in
// the header, where they start at 27. The nosso número has eight positions and no DAC next to it,
// unlike the direct-collection record. Amounts take 13 positions, as 127 to 139 does for the
// title's value, and dates take six.
const TDescricaoRegistro& Detalhe400() {
    static const TDescricaoRegistro d(QStringLiteral("Itaú 400 detalhe 1"), 400,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 3, F::N, "tipo de inscrição da empresa"},
                                       {4, 17, F::N, "CNPJ/CPF da empresa"},
                                       {18, 21, F::N, "agência"},
                                       {22, 23, F::K, "zeros", "00"},
                                       {24, 28, F::N, "conta"},
                                       {29, 29, F::A, "dígito da conta"},
                                       {30, 33, F::B},
                                       {34, 37, F::K, "instrução cancelada", "0000"},
                                       {38, 62, F::A, "seu número"},
                                       {63, 70, F::N, "nosso número"},
                                       {71, 83, F::K, "quantidade de moeda", "0000000000000"},
                                       {84, 86, F::D, "carteira"},
                                       {87, 107, F::B},
                                       {108, 108, F::K, "carteira", "I"},
                                       {109, 110, F::A, "movimento"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 142, F::K, "banco", "341"},
                                       {143, 147, F::K, "agência cobradora", "00000"},
                                       {148, 149, F::N, "espécie"},
                                       {150, 150, F::A, "aceite"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 158, F::N, "instrução 1"},
                                       {159, 160, F::N, "instrução 2"},
                                       {161, 173, F::N, "juros"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 205, F::N, "IOF"},
                                       {206, 218, F::N, "abatimento"},
                                       {219, 220, F::N, "tipo de inscrição do sacado"},
                                       {221, 234, F::N, "CNPJ/CPF do sacado"},
                                       {235, 264, F::A, "nome do sacado"},
                                       {265, 274, F::B},
                                       {275, 314, F::A, "endereço"},
                                       {315, 326, F::A, "bairro"},
                                       {327, 334, F::N, "CEP"},
                                       {335, 349, F::A, "cidade"},
                                       {350, 351, F::A, "UF"},
                                       {352, 391, F::A, "sacador/avalista"},
                                       {392, 393, F::A, "dias de protesto"},
                                       {394, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// The fine goes in a record of its own. Its date has eight positions, 3 to 10, while the dates of
// the ordinary detail have six, so the two cannot share one date format.
const TDescricaoRegistro& Multa400() {
    static const TDescricaoRegistro d(QStringLiteral("Itaú 400 multa (2)"), 400,
                                      {{1, 1, F::K, "registro", "2"},
                                       {2, 2, F::A, "código da multa"},
                                       {3, 10, F::A, "data da multa"},
                                       {11, 23, F::N, "multa"},
                                       {24, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Holds a PIX key of up to 77 characters in 2 to 78 and a location id of up to 64 in 79 to 142;
// the remaining positions up to the sequence are a single unnamed range.
const TDescricaoRegistro& Pix400() {
    static const TDescricaoRegistro d(QStringLiteral("Itaú 400 PIX (3)"), 400,
                                      {{1, 1, F::K, "registro", "3"},
                                       {2, 78, F::A, "chave PIX"},
                                       {79, 142, F::A, "id da location"},
                                       {143, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// One record serves three purposes: the payer's e-mail in up to 120 characters, the guarantor's
// document and address, and the second and third discounts. The discounts sit at the far end, each
// as a six-position date followed by a 13-position value, after the unnamed range 215 to 353.
const TDescricaoRegistro& Email400() {
    static const TDescricaoRegistro d(QStringLiteral("Itaú 400 e-mail e sacador (5)"), 400,
                                      {{1, 1, F::K, "registro", "5"},
                                       {2, 121, F::A, "e-mail"},
                                       {122, 123, F::N, "tipo do avalista"},
                                       {124, 137, F::N, "CNPJ/CPF do avalista"},
                                       {138, 177, F::A, "endereço do avalista"},
                                       {178, 189, F::A, "bairro do avalista"},
                                       {190, 197, F::N, "CEP do avalista"},
                                       {198, 212, F::A, "cidade do avalista"},
                                       {213, 214, F::A, "UF do avalista"},
                                       {215, 353, F::B},
                                       {354, 359, F::A, "data do desconto 2"},
                                       {360, 372, F::D, "desconto 2"},
                                       {373, 378, F::A, "data do desconto 3"},
                                       {379, 391, F::D, "desconto 3"},
                                       {392, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// The direct-collection detail stands apart from the ordinary one and its positions cannot be
// reused from there. The record type takes two positions, the DAC follows the nosso número, and
// the document numbers have 15 positions instead of 14. The guarantor is split: the name is at 203
// to 232 and the document at 349 to 363, with the place of payment between them.
const TDescricaoRegistro& Direta400() {
    static const TDescricaoRegistro d(QStringLiteral("Itaú 400 cobrança direta (61)"), 400,
                                      {{1, 2, F::K, "registro", "61"},
                                       {3, 6, F::N, "agência"},
                                       {7, 8, F::K, "zeros", "00"},
                                       {9, 13, F::N, "conta"},
                                       {14, 14, F::A, "dígito da conta"},
                                       {15, 17, F::D, "carteira"},
                                       {18, 25, F::N, "nosso número"},
                                       {26, 26, F::A, "DAC"},
                                       {27, 27, F::K, "zero", "0"},
                                       {28, 31, F::K, "moeda", "R$  "},
                                       {32, 44, F::N, "valor"},
                                       {45, 54, F::A, "seu número"},
                                       {55, 60, F::A, "vencimento"},
                                       {61, 62, F::N, "espécie"},
                                       {63, 63, F::A, "aceite"},
                                       {64, 69, F::A, "emissão"},
                                       {70, 71, F::N, "tipo de inscrição do sacado"},
                                       {72, 86, F::N, "CNPJ/CPF do sacado"},
                                       {87, 116, F::A, "nome do sacado"},
                                       {117, 125, F::B},
                                       {126, 165, F::A, "endereço"},
                                       {166, 177, F::A, "bairro"},
                                       {178, 185, F::N, "CEP"},
                                       {186, 200, F::A, "cidade"},
                                       {201, 202, F::A, "UF"},
                                       {203, 232, F::A, "sacador/avalista"},
                                       {233, 236, F::B},
                                       {237, 291, F::A, "local de pagamento"},
                                       {292, 346, F::B},
                                       {347, 348, F::K, "tipo de inscrição do avalista", "01"},
                                       {349, 363, F::N, "CNPJ/CPF do avalista"},
                                       {364, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Five messages of 69 positions each, starting at 3, 72, 141, 210 and 279. A longer text has to be
// cut or divided before it is written, or it would run into the next message.
const TDescricaoRegistro& Mensagem400() {
    static const TDescricaoRegistro d(QStringLiteral("Itaú 400 mensagens (62)"), 400,
                                      {{1, 2, F::K, "registro", "62"},
                                       {3, 71, F::A, "mensagem 1"},
                                       {72, 140, F::A, "mensagem 2"},
                                       {141, 209, F::A, "mensagem 3"},
                                       {210, 278, F::A, "mensagem 4"},
                                       {279, 347, F::A, "mensagem 5"},
                                       {348, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Each call returns a new list, but the pointers lead to the static descriptions above, so the
// caller must not delete them. Calling it also builds the descriptions not used so far. A new
// record description has to be added here too, or code that walks this list will not see it.
QList<const TDescricaoRegistro*> Todas() {
    return {&SegmentoP(), &SegmentoQ(), &SegmentoR(), &Header400(), &Detalhe400(),
            &Multa400(),  &Pix400(),    &Email400(),  &Direta400(), &Mensagem400()};
}

} // namespace qelt::collection::DescricoesItau

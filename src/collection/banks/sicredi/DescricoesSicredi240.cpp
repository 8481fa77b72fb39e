/*
 * Describes the 240-position remittance records in the same form as the 400 ones: spans counted
 * from 1, both ends included, with literal text for fixed content. The file header, lot header and
 * file trailer start from a shared FEBRABAN builder and pass it only this bank's spans, while the
 * detail segments and the lot trailer are spelled out in full. Fixed control text ties the records
 * together, since the lot number is always 0001 and a file therefore holds one lot. Each
 * description is a static built on first use and then shared by reference.
 */
#include "collection/DescricoesBase.h"
#include "collection/banks/sicredi/DescricoesSicredi.h"

namespace qelt::collection::DescricoesSicredi {

using F = TFormatoCampo;

// The control text is bank 748, lot 0000 and record type 0. The bank name is padded with spaces to
// the 30 positions from 103 to 132, and must keep that width if it changes.
const TDescricaoRegistro& HeaderArquivo240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicredi 240 header de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::HeaderArquivo,
                                            {{1, 8, F::K, "controle", "74800000"},
                                             {33, 52, F::B},
                                             {72, 72, F::A, "dígito agência/conta"},
                                             {103, 132, F::K, "banco", "SICREDI                       "},
                                             {167, 171, F::K, "densidade", "01600"}}));
    return d;
}

// The control text has nine positions because the operation letter "R" directly follows record
// type 1. The spans at 34 to 53 and 73 lie one position further right than their counterparts in
// the file header, 33 to 52 and 72, so the two lists are not interchangeable.
const TDescricaoRegistro& HeaderLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicredi 240 header de lote"), 240,
        DescricoesBase::RegistroFebraban240(
            DescricoesBase::TRegistroFebraban::HeaderLote,
            {{1, 9, F::K, "controle", "74800011R"}, {34, 53, F::B}, {73, 73, F::A, "dígito agência/conta"}}));
    return d;
}

// Main segment of a title. The first eight positions read as bank 748, lot 0001 and record type 3,
// the letter at 14 then telling the segments apart. Dates have eight positions and amounts 15,
// against six and 13 for the due date and value of the 400 detail. Carteira and registration are
// the literal "11", the collecting agency is zeros and the write-off field is always "1000", so
// title settings for these have no effect on this record.
const TDescricaoRegistro& SegmentoP() {
    static const TDescricaoRegistro d(QStringLiteral("Sicredi 240 segmento P"), 240,
                                      {{1, 8, F::K, "controle", "74800013"},
                                       {9, 13, F::N, "registro no lote"},
                                       {14, 14, F::K, "segmento", "P"},
                                       {15, 15, F::B},
                                       {16, 17, F::A, "movimento"},
                                       {18, 22, F::N, "agência"},
                                       {23, 23, F::B},
                                       {24, 35, F::N, "conta"},
                                       {36, 36, F::A, "dígito da conta"},
                                       {37, 37, F::B},
                                       {38, 57, F::E, "nosso número"},
                                       {58, 59, F::K, "carteira e cadastramento", "11"},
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
                                       {143, 150, F::A, "data de desconto"},
                                       {151, 165, F::N, "desconto"},
                                       {166, 180, F::N, "IOF"},
                                       {181, 195, F::N, "abatimento"},
                                       {196, 220, F::A, "seu número"},
                                       {221, 221, F::A, "código de protesto"},
                                       {222, 223, F::A, "dias de protesto"},
                                       {224, 227, F::K, "baixa", "1000"},
                                       {228, 229, F::K, "moeda", "09"},
                                       {230, 239, F::K, "zeros", "0000000000"},
                                       {240, 240, F::B}});
    return d;
}

// Holds the payer and, from 154, the guarantor. The postal code is split in two spans, five
// positions and a three-position suffix: "90000123" goes in as "90000" and "123". Documents take
// 15 positions here, one more than in the 400 records.
const TDescricaoRegistro& SegmentoQ() {
    static const TDescricaoRegistro d(QStringLiteral("Sicredi 240 segmento Q"), 240,
                                      {{1, 8, F::K, "controle", "74800013"},
                                       {9, 13, F::N, "registro no lote"},
                                       {14, 14, F::K, "segmento", "Q"},
                                       {15, 15, F::B},
                                       {16, 17, F::A, "movimento"},
                                       {18, 18, F::A, "tipo do pagador"},
                                       {19, 33, F::A, "CNPJ/CPF do pagador"},
                                       {34, 73, F::A, "nome do pagador"},
                                       {74, 113, F::A, "endereço do pagador"},
                                       {114, 128, F::A, "bairro"},
                                       {129, 133, F::A, "CEP"},
                                       {134, 136, F::A, "sufixo do CEP"},
                                       {137, 151, F::A, "cidade"},
                                       {152, 153, F::D, "UF"},
                                       {154, 154, F::A, "tipo do avalista"},
                                       {155, 169, F::A, "CNPJ/CPF do avalista"},
                                       {170, 209, F::A, "avalista"},
                                       {210, 212, F::K, "banco correspondente", "000"},
                                       {213, 240, F::B}});
    return d;
}

// The eight control positions are split here: the bank is a supplied value in 1 to 3 and only
// "00013" is literal, unlike segments P and Q. The fine's code is fixed at "2", so the 15
// positions from 75 must hold a value that suits that code; no other kind of fine can be
// expressed. Unlike record "7" of the 400 layout, the third discount has real fields.
const TDescricaoRegistro& SegmentoR() {
    static const TDescricaoRegistro d(QStringLiteral("Sicredi 240 segmento R"), 240,
                                      {{1, 3, F::N, "banco"},
                                       {4, 8, F::K, "lote", "00013"},
                                       {9, 13, F::N, "registro no lote"},
                                       {14, 14, F::K, "segmento", "R"},
                                       {15, 15, F::B},
                                       {16, 17, F::A, "movimento"},
                                       {18, 18, F::A, "código do desconto 2"},
                                       {19, 26, F::A, "data do desconto 2"},
                                       {27, 41, F::N, "desconto 2"},
                                       {42, 42, F::A, "código do desconto 3"},
                                       {43, 50, F::A, "data do desconto 3"},
                                       {51, 65, F::N, "desconto 3"},
                                       {66, 66, F::K, "código da multa", "2"},
                                       {67, 74, F::A, "data da multa"},
                                       {75, 89, F::N, "multa"},
                                       {90, 199, F::B},
                                       {200, 228, F::K, "zeros", "00000000000000000000000000000"},
                                       {229, 230, F::B},
                                       {231, 231, F::K, "zero", "0"},
                                       {232, 240, F::B}});
    return d;
}

// The movement code is part of the literal "0104", its first two digits being "01". The segment
// therefore can't follow a title whose other segments carry a different movement. The PIX key has
// 77 positions and the txid 35, as in the 400 layout.
const TDescricaoRegistro& SegmentoY04() {
    static const TDescricaoRegistro d(QStringLiteral("Sicredi 240 segmento Y-04"), 240,
                                      {{1, 3, F::N, "banco"},
                                       {4, 8, F::K, "lote", "00013"},
                                       {9, 13, F::N, "registro no lote"},
                                       {14, 14, F::K, "segmento", "Y"},
                                       {15, 15, F::B},
                                       {16, 19, F::K, "movimento e registro opcional", "0104"},
                                       {20, 81, F::B},
                                       {82, 158, F::A, "chave PIX"},
                                       {159, 193, F::A, "txid"},
                                       {194, 240, F::B}});
    return d;
}

// The compiler joins the two adjacent literals into one run of zeros for the 92 positions from 24
// to 115. Totals per carteira are thus sent as zero, and the record count at 18 is the only figure
// filled in besides the bank.
const TDescricaoRegistro& TrailerLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicredi 240 trailer de lote"), 240,
        {{1, 3, F::N, "banco"},
         {4, 8, F::K, "lote", "00015"},
         {9, 17, F::B},
         {18, 23, F::N, "registros no lote"},
         {24, 115, F::K, "totais por carteira",
          "000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "00000000000000"},
         {116, 240, F::B}});
    return d;
}

// Lot 9999 with record type 9 marks the end of the file; everything else comes from the shared
// builder.
const TDescricaoRegistro& TrailerArquivo240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicredi 240 trailer de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerArquivo,
                                            {{1, 8, F::K, "controle", "74899999"}}));
    return d;
}

} // namespace qelt::collection::DescricoesSicredi

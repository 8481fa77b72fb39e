/*
 * Describes fixed-width CNAB records as rows of first position, last position, format, label and,
 * for constants, the text itself. Positions count from 1 and include both ends, and in the 400
 * layouts each row starts right after the previous one ends. Each description is a function-local
 * static, built on the first call and shared from then on. The 240 segments hand their own rows to
 * DescricoesBase::SegmentoFebraban240, while the 400 records are spelled out in full. Todas and
 * TodasSicoob gather pointers to these shared objects, so callers must not delete them.
 */
#include "collection/banks/bradesco/DescricoesBradesco.h"

#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesBradesco {

using F = TFormatoCampo;

namespace {

// Returns a new vector on each call, so the 400 and the 444 descriptions each get their own rows
// while the common part is written once.
std::vector<TCampoCNAB> CamposDetalhe400(bool comChaveNFe) {
    // When a row is widened or moved, its neighbours must move with it so that no position is left
    // out or covered twice. A constant has to be as long as its range: "banco do débito" spans 63
    // to 65 and holds three zeros.
    std::vector<TCampoCNAB> v = {
        {1, 1, F::K, "registro", "1"},
        {2, 20, F::K, "débito automático", "0000000000000000000"},
        {21, 21, F::K, "zero", "0"},
        {22, 24, F::N, "carteira"},
        {25, 29, F::N, "agência"},
        {30, 36, F::N, "conta"},
        {37, 37, F::N, "dígito da conta"},
        {38, 62, F::A, "seu número"},
        {63, 65, F::K, "banco do débito", "000"},
        {66, 66, F::A, "código da multa"},
        {67, 70, F::N, "multa"},
        {71, 81, F::N, "nosso número"},
        {82, 82, F::A, "dígito do nosso número"},
        {83, 92, F::N, "desconto por dia"},
        {93, 93, F::A, "emissão do boleto"},
        {94, 105, F::B},
        {106, 106, F::K, "rateio", "2"},
        {107, 108, F::B},
        {109, 110, F::A, "movimento"},
        {111, 120, F::A, "número do documento"},
        {121, 126, F::A, "vencimento"},
        {127, 139, F::N, "valor"},
        {140, 147, F::K, "banco e agência cobradora", "00000000"},
        {148, 149, F::A, "espécie"},
        {150, 150, F::K, "aceite", "N"},
        {151, 156, F::A, "emissão"},
        {157, 160, F::A, "instruções"},
        {161, 173, F::N, "mora por dia"},
        {174, 179, F::A, "data do desconto"},
        {180, 192, F::N, "desconto"},
        {193, 205, F::N, "IOF"},
        {206, 218, F::N, "abatimento"},
        {219, 220, F::A, "tipo de inscrição do pagador"},
        {221, 234, F::N, "CNPJ/CPF do pagador"},
        {235, 274, F::A, "nome do pagador"},
        {275, 314, F::A, "endereço"},
        {315, 326, F::A, "mensagem do pagador"},
        {327, 334, F::A, "CEP"},
        {335, 394, F::A, "avalista ou mensagem"},
        {395, 400, F::N, "sequência"},
    };
    // The key takes 44 positions (401 to 444) and follows the sequence number. Positions 1 to 400
    // are therefore the same in both variants, and the sequence stays at 395-400 instead of moving
    // to the end of the longer line.
    if (comChaveNFe) v.push_back({401, 444, F::A, "chave da NF-e"});
    return v;
}

} // namespace

// The declared length must match the last row of the variant: 400 ends with the sequence, 444 with
// the invoice key.
const TDescricaoRegistro& Detalhe400(bool comChaveNFe) {
    // Both statics are initialized on the first call, whichever variant is asked for, and the
    // returned reference stays valid afterwards.
    static const TDescricaoRegistro d400(QStringLiteral("Bradesco 400 detalhe"), 400,
                                         CamposDetalhe400(false));
    static const TDescricaoRegistro d444(QStringLiteral("Bradesco 444 detalhe com NF-e"), 444,
                                         CamposDetalhe400(true));
    return comChaveNFe ? d444 : d400;
}

// Continues a type-1 detail. Its messages start at number 2 and fill four blocks of 80 positions
// (2 to 321). The second and third discounts follow as pairs of a 6-position date and a
// 13-position value. Positions 367 to 394 repeat carteira, agency, account and nosso número, which
// tie the record to its title.
const TDescricaoRegistro& Mensagens400() {
    static const TDescricaoRegistro d(QStringLiteral("Bradesco 400 mensagens"), 400,
                                      {{1, 1, F::K, "registro", "2"},
                                       {2, 81, F::A, "mensagem 2"},
                                       {82, 161, F::A, "mensagem 3"},
                                       {162, 241, F::A, "mensagem 4"},
                                       {242, 321, F::A, "mensagem 5"},
                                       {322, 327, F::A, "data do desconto 2"},
                                       {328, 340, F::N, "desconto 2"},
                                       {341, 346, F::A, "data do desconto 3"},
                                       {347, 359, F::N, "desconto 3"},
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

// Carries the address of the avalista, whose name has its place in the detail at 335-394. The
// title is identified in the same columns as in Mensagens400, 367 to 394, so a change to that
// block normally concerns both records.
const TDescricaoRegistro& Avalista400() {
    static const TDescricaoRegistro d(QStringLiteral("Bradesco 400 avalista"), 400,
                                      {{1, 1, F::K, "registro", "7"},
                                       {2, 46, F::A, "endereço do avalista"},
                                       {47, 54, F::E, "CEP do avalista"},
                                       {55, 74, F::A, "cidade do avalista"},
                                       {75, 76, F::A, "UF do avalista"},
                                       {77, 366, F::B},
                                       {367, 369, F::N, "carteira"},
                                       {370, 374, F::N, "agência"},
                                       {375, 381, F::N, "conta"},
                                       {382, 382, F::D, "dígito da conta"},
                                       {383, 393, F::N, "nosso número"},
                                       {394, 394, F::D, "dígito do nosso número"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Only the rows that Bradesco fixes or divides in its own way are listed; the others are left to
// SegmentoFebraban240.
const TDescricaoRegistro& SegmentoP() {
    // Positions 38 to 57 are the 20 that FEBRABAN reserves for the nosso número. Here they are
    // split into carteira (3), zeros (5), number (11) and check digit (1): carteira 009, number
    // 25012000345 and digit 2 read "00900000250120003452". The row at 59-60 covers two
    // one-position fields with the single constant "11".
    static const TDescricaoRegistro d(
        QStringLiteral("Bradesco 240 segmento P"), 240,
        DescricoesBase::SegmentoFebraban240("P", {{23, 23, F::E, "dígito da agência"},
                                                  {38, 40, F::N, "carteira"},
                                                  {41, 45, F::K, "zeros", "00000"},
                                                  {46, 56, F::N, "nosso número"},
                                                  {57, 57, F::A, "dígito do nosso número"},
                                                  {59, 60, F::K, "cadastramento e documento", "11"},
                                                  {61, 61, F::A, "emissão"},
                                                  {62, 62, F::A, "distribuição"},
                                                  {101, 106, F::K, "agência cobradora", "000000"}}));
    return d;
}

// The one row given here fixes the avalista's inscription type at "0", so it does not depend on
// the title.
const TDescricaoRegistro& SegmentoQ() {
    static const TDescricaoRegistro d(
        QStringLiteral("Bradesco 240 segmento Q"), 240,
        DescricoesBase::SegmentoFebraban240("Q", {{154, 154, F::K, "tipo do avalista", "0"}}));
    return d;
}

// The rows from 90 to 215 form one unbroken run in which two stretches are zeros: 8 positions at
// 128 and 16 at 200. Nothing is given for 216 to 230, which stay with the shared segment, and the
// notice code at 231 is a constant "3".
const TDescricaoRegistro& SegmentoR() {
    static const TDescricaoRegistro d(
        QStringLiteral("Bradesco 240 segmento R"), 240,
        DescricoesBase::SegmentoFebraban240("R", {{18, 18, F::A, "código de desconto 2"},
                                                  {42, 42, F::A, "código de desconto 3"},
                                                  {90, 127, F::B},
                                                  {128, 135, F::K, "zeros", "00000000"},
                                                  {136, 199, F::B},
                                                  {200, 215, F::K, "zeros", "0000000000000000"},
                                                  {231, 231, F::K, "aviso", "3"}}));
    return d;
}

// The bank number and name are constants here, so they do not come from the cedente or the bank
// object. The sequence is fixed at "000001", which holds only while this is the first record of
// the file.
const TDescricaoRegistro& HeaderAthena400() {
    static const TDescricaoRegistro d(QStringLiteral("Athena 400 header"), 400,
                                      {{1, 11, F::K, "registro", "01REMESSA01"},
                                       {12, 26, F::K, "serviço", "COBRANCA       "},
                                       {27, 46, F::N, "código da empresa"},
                                       {47, 76, F::A, "nome do cedente"},
                                       {77, 79, F::K, "banco", "000"},
                                       {80, 94, F::K, "nome do banco", "ATHENABANCO    "},
                                       {95, 100, F::A, "data"},
                                       {101, 107, F::B},
                                       {108, 110, F::D, "parâmetro de movimento"},
                                       {111, 117, F::N, "número da remessa"},
                                       {118, 394, F::B},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

// Both lengths of the detail are listed, since they are separate descriptions. HeaderAthena400 and
// the Sicoob records are not added here; the latter have their own list in TodasSicoob.
QList<const TDescricaoRegistro*> Todas() {
    // Starts from the list of the shared records, and the Bradesco ones are appended after them.
    QList<const TDescricaoRegistro*> todas = DescricoesBase::Todas();
    todas << &Detalhe400(false) << &Detalhe400(true) << &Mensagens400() << &Avalista400() << &SegmentoP()
          << &SegmentoQ() << &SegmentoR();
    return todas;
}

// Positions 27 to 46, a single company code in HeaderAthena400, are divided here into agency with
// digit (13) and cedente code (7). The correspondent's number at 77-79 is a value, whereas the
// name beside it is constant. The fixed sequence "000001" requires this record to come first, and
// the details count on from it.
const TDescricaoRegistro& SicoobHeader400() {
    static const TDescricaoRegistro d(QStringLiteral("Sicoob via Bradesco 400 header"), 400,
                                      {{1, 11, F::K, "registro", "01REMESSA01"},
                                       {12, 26, F::K, "serviço", "COBRANCA       "},
                                       {27, 39, F::N, "agência e dígito"},
                                       {40, 46, F::N, "código do cedente"},
                                       {47, 76, F::A, "nome do cedente"},
                                       {77, 79, F::N, "banco correspondente"},
                                       {80, 94, F::K, "nome do banco", "BANCOOB        "},
                                       {95, 100, F::A, "data"},
                                       {101, 108, F::B},
                                       {109, 110, F::K, "sistema", "SX"},
                                       {111, 117, F::N, "número da remessa"},
                                       {118, 394, F::B},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

// Keeps most columns of Bradesco's detail but differs in several blocks. Agency with digit and
// cedente code take positions 21 to 37, where Bradesco has carteira, agency and account. The fine
// at 66-70 and the IOF at 193-205 are replaced by zeros.
const TDescricaoRegistro& SicoobDetalhe400() {
    // The nosso número has 11 positions at 71-81: 2 for the year, 3 for the convênio and 6 left
    // for the title's own number. The check digit has its own column, 82. The last 60 positions
    // before the sequence, one free block in Bradesco's detail, are divided into a gap of 1, the
    // avalista's document (14), its type (2) and the name (43).
    static const TDescricaoRegistro d(QStringLiteral("Sicoob via Bradesco 400 detalhe"), 400,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 20, F::K, "zeros", "0000000000000000000"},
                                       {21, 30, F::N, "agência e dígito"},
                                       {31, 37, F::N, "código do cedente"},
                                       {38, 62, F::A, "seu número"},
                                       {63, 70, F::K, "zeros", "00000000"},
                                       {71, 81, F::E, "nosso número"},
                                       {82, 82, F::A, "dígito do nosso número"},
                                       {83, 92, F::N, "desconto por dia"},
                                       {93, 93, F::A, "emissão"},
                                       {94, 94, F::K, "fixo", "N"},
                                       {95, 108, F::B},
                                       {109, 110, F::A, "movimento"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 147, F::K, "zeros", "00000000"},
                                       {148, 149, F::A, "espécie"},
                                       {150, 150, F::K, "aceite", "N"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 160, F::A, "instruções"},
                                       {161, 173, F::N, "mora por dia"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 205, F::K, "zeros", "0000000000000"},
                                       {206, 218, F::N, "abatimento"},
                                       {219, 220, F::A, "tipo de inscrição do pagador"},
                                       {221, 234, F::N, "CNPJ/CPF do pagador"},
                                       {235, 274, F::A, "nome do pagador"},
                                       {275, 314, F::A, "endereço"},
                                       {315, 326, F::A, "primeira mensagem"},
                                       {327, 334, F::A, "CEP"},
                                       {335, 335, F::B},
                                       {336, 349, F::N, "CNPJ/CPF do avalista"},
                                       {350, 351, F::A, "tipo de inscrição do avalista"},
                                       {352, 394, F::A, "avalista"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// The labels number the messages within this record, from 1 to 4. The title's first message is not
// among them: it has its own 12 positions in the detail, at 315-326. Unlike Mensagens400, the
// record has no second or third discount, and only the carteira at 367-369 refers to the title;
// agency, account and number are zeros.
const TDescricaoRegistro& SicoobMensagens400() {
    static const TDescricaoRegistro d(QStringLiteral("Sicoob via Bradesco 400 mensagens"), 400,
                                      {{1, 1, F::K, "registro", "2"},
                                       {2, 81, F::A, "mensagem 1"},
                                       {82, 161, F::A, "mensagem 2"},
                                       {162, 241, F::A, "mensagem 3"},
                                       {242, 321, F::A, "mensagem 4"},
                                       {322, 366, F::B},
                                       {367, 369, F::N, "carteira"},
                                       {370, 394, F::K, "zeros", "0000000000000000000000000"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Lists the records in the order in which a file has them: header, detail, messages, trailer. The
// trailer is the shared one from DescricoesBase, so a change to it also affects other layouts that
// use it.
QList<const TDescricaoRegistro*> TodasSicoob() {
    return {&SicoobHeader400(), &SicoobDetalhe400(), &SicoobMensagens400(), &DescricoesBase::Trailer400()};
}

} // namespace qelt::collection::DescricoesBradesco

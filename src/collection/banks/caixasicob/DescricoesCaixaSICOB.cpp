/*
 * Describes, column by column, the records of the 400 and 240 position remittances. Each record
 * function builds its description on the first call and returns a reference to that same constant
 * object afterwards, so callers may keep the address. The 400 records are spelled out in full,
 * while the 240 ones start from the common Febraban layout in DescricoesBase and list just the
 * columns where this collection departs from it. Todas gathers them, together with two trailers
 * borrowed from elsewhere. Columns count from 1 and both ends are included, so a field from 27 to
 * 42 is 16 wide.
 */
#include "collection/banks/caixasicob/DescricoesCaixaSICOB.h"

#include "collection/DescricoesBase.h"
#include "collection/banks/caixa/DescricoesCaixa.h"

namespace qelt::collection::DescricoesCaixaSICOB {

using F = TFormatoCampo;

namespace {} // namespace

// The ranges run from 1 to 400 without gap or overlap, and a field that changes width must take
// the columns from its neighbours. Fixed texts carry their own padding: COBRANCA has seven
// trailing spaces to fill the 15 columns from 12 to 26. The sequence is fixed at 000001 because
// the header is the first line of the file.
const TDescricaoRegistro& Header400() {
    static const TDescricaoRegistro d(QStringLiteral("Caixa SICOB 400 header"), 400,
                                      {{1, 11, F::K, "remessa", "01REMESSA01"},
                                       {12, 26, F::K, "serviço", "COBRANCA       "},
                                       {27, 42, F::N, "código do beneficiário"},
                                       {43, 46, F::B},
                                       {47, 76, F::A, "nome da empresa"},
                                       {77, 79, F::N, "banco"},
                                       {80, 94, F::K, "nome do banco", "C ECON FEDERAL "},
                                       {95, 100, F::A, "data de geração"},
                                       {101, 389, F::B},
                                       {390, 394, F::N, "número da remessa"},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

// Covers all 400 columns without a gap. The nosso número has ten columns, 63 to 72, with its check
// digit apart in 73; both are filled by GerarRegistroTransacao400, either with the title's own or
// with zeros and a blank. The payer's name appears twice, in 40 columns from 235 and again in 22
// from 368. The days of protest have two columns, which is why the writer formats them to two
// digits.
const TDescricaoRegistro& Detalhe400() {
    static const TDescricaoRegistro d(QStringLiteral("Caixa SICOB 400 detalhe"), 400,
                                      {{1, 1, F::A, "registro"},
                                       {2, 3, F::A, "tipo de inscrição"},
                                       {4, 17, F::N, "CNPJ/CPF"},
                                       {18, 33, F::N, "código do beneficiário"},
                                       {34, 35, F::B},
                                       {36, 37, F::K, "comissão", "00"},
                                       {38, 62, F::A, "uso da empresa"},
                                       {63, 72, F::D, "nosso número"},
                                       {73, 73, F::A, "dígito do nosso número"},
                                       {74, 76, F::B},
                                       {77, 106, F::A, "mensagem"},
                                       {107, 108, F::N, "carteira"},
                                       {109, 110, F::A, "movimento"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 142, F::K, "banco", "104"},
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
                                       {219, 220, F::A, "tipo de inscrição do pagador"},
                                       {221, 234, F::N, "CNPJ/CPF do pagador"},
                                       {235, 274, F::A, "nome do pagador"},
                                       {275, 314, F::A, "endereço"},
                                       {315, 326, F::A, "bairro"},
                                       {327, 334, F::D, "CEP"},
                                       {335, 349, F::A, "cidade"},
                                       {350, 351, F::A, "UF"},
                                       {352, 357, F::A, "data dos juros"},
                                       {358, 367, F::N, "multa"},
                                       {368, 389, F::A, "nome do pagador (resumo)"},
                                       {390, 391, F::K, "uso da Caixa", "00"},
                                       {392, 393, F::N, "dias de protesto"},
                                       {394, 394, F::K, "moeda", "1"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Columns absent from the list, such as 59 to 71, keep what the common layout says. Agency (4) and
// beneficiary code (11) stand side by side in 33 to 47, followed in 48 by the digit that
// CalcularDVCedente works out over the same 15 positions. The bank name is padded to the 40
// columns from 103 to 142.
const TDescricaoRegistro& HeaderArquivo240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Caixa SICOB 240 header de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(
            DescricoesBase::TRegistroFebraban::HeaderArquivo,
            {{33, 36, F::N, "agência (4)"},
             {37, 47, F::E, "código do beneficiário"},
             {48, 48, F::A, "dígito do código"},
             {49, 52, F::B},
             {58, 58, F::A, "dígito da agência"},
             {72, 72, F::A, "dígito agência/conta"},
             {103, 142, F::K, "nome do banco", "CAIXA ECONOMICA FEDERAL                 "},
             {164, 166, F::K, "versão", "030"},
             {172, 191, F::B},
             {192, 211, F::A, "uso da empresa"},
             {212, 240, F::B}}));
    return d;
}

// The beneficiary block is that of the file header moved one column to the right: the agency goes
// from 33 to 34, the code from 37 to 38, the last digit from 72 to 73. GerarRegistroHeader240
// fills both records with the same calls, so a field added or renamed in one has to be matched in
// the other.
const TDescricaoRegistro& HeaderLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Caixa SICOB 240 header de lote"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::HeaderLote,
                                            {{12, 13, F::K, "uso da Caixa", "00"},
                                             {14, 16, F::K, "versão do lote", "020"},
                                             {34, 37, F::N, "agência (4)"},
                                             {38, 48, F::E, "código do beneficiário"},
                                             {49, 49, F::A, "dígito do código"},
                                             {50, 53, F::B},
                                             {59, 59, F::A, "dígito da agência"},
                                             {73, 73, F::A, "dígito agência/conta"}}));
    return d;
}

// The twenty columns from 38 to 57 are split: nine blank, then eleven for the nosso número with
// its check digit, which is the length the writer cuts it to. The document number likewise takes
// eleven columns, 63 to 73, and the four after it are blanked.
const TDescricaoRegistro& SegmentoP() {
    static const TDescricaoRegistro d(
        QStringLiteral("Caixa SICOB 240 segmento P"), 240,
        DescricoesBase::SegmentoFebraban240("P", {{23, 23, F::A, "dígito da agência"},
                                                  {36, 36, F::A, "dígito da conta"},
                                                  {37, 37, F::A, "dígito agência/conta"},
                                                  {38, 46, F::B},
                                                  {47, 57, F::N, "nosso número"},
                                                  {58, 58, F::K, "carteira", "1"},
                                                  {60, 60, F::K, "tipo de documento", "2"},
                                                  {63, 73, F::A, "número do documento"},
                                                  {74, 77, F::B},
                                                  {101, 106, F::K, "agência cobradora", "000000"},
                                                  {230, 240, F::B}}));
    return d;
}

// Only the tail, columns 210 to 240, differs from the common segment; payer and guarantor keep
// their usual places.
const TDescricaoRegistro& SegmentoQ() {
    static const TDescricaoRegistro d(QStringLiteral("Caixa SICOB 240 segmento Q"), 240,
                                      DescricoesBase::SegmentoFebraban240("Q", {{210, 240, F::B}}));
    return d;
}

// Past column 17 only 66 to 89 is left to the common layout. Those 24 columns hold the fine's
// code, date and value; everything around them is blanked.
const TDescricaoRegistro& SegmentoR() {
    static const TDescricaoRegistro d(
        QStringLiteral("Caixa SICOB 240 segmento R"), 240,
        DescricoesBase::SegmentoFebraban240("R", {{18, 65, F::B}, {90, 240, F::B}}));
    return d;
}

// The two runs of zeros are 23 characters each, matching columns 24 to 46 and 70 to 92. A change
// to either range needs its text changed to the same length.
const TDescricaoRegistro& TrailerLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Caixa SICOB 240 trailer de lote"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerLote,
                                            {{24, 46, F::K, "uso da Caixa", "00000000000000000000000"},
                                             {47, 69, F::B},
                                             {70, 92, F::K, "uso da Caixa", "00000000000000000000000"},
                                             {93, 240, F::B}}));
    return d;
}

// Lists the 400 records first and then the 240 ones, each group in the order its lines take in a
// file. The pointers lead to shared objects and must not be deleted. A new record function does
// not appear here by itself; it has to be added by hand.
QList<const TDescricaoRegistro*> Todas() {
    return {&Header400(),
            &Detalhe400(),
            &DescricoesBase::Trailer400(),
            &HeaderArquivo240(),
            &HeaderLote240(),
            &SegmentoP(),
            &SegmentoQ(),
            &SegmentoR(),
            &TrailerLote240(),
            &DescricoesCaixa::TrailerArquivo240()};
}

} // namespace qelt::collection::DescricoesCaixaSICOB

/*
 * Describes the bank's CNAB 400 records as data: each entry gives a field's first and last
 * position, its format and, where it has them, a name and a fixed text. Positions count from 1 and
 * include both ends, and the fields of each record follow one another without gap or overlap up to
 * its declared length. Each description is built on the first call and then shared, so its address
 * stays the same and Todas can hand out pointers. A field that changes width moves every field
 * after it, so the positions must be adjusted together.
 */
#include "collection/banks/c6/DescricoesC6.h"

#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesC6 {

using F = TFormatoCampo;

// The file's first line, which is why its sequence is the constant "000001" and not a value from
// the caller. The account at 109 to 120 has the twelve positions that GerarRegistroHeader400
// fills.
const TDescricaoRegistro& Header400() {
    // A function-local static is initialised once, even when several threads make the first call
    // together. The fixed texts match their spans exactly: "01REMESSA01" has 11 characters for
    // positions 1 to 11, and "COBRANCA" has 8 for 12 to 19.
    static const TDescricaoRegistro d(QStringLiteral("C6 400 header"), 400,
                                      {{1, 11, F::K, "registro", "01REMESSA01"},
                                       {12, 19, F::K, "serviço", "COBRANCA"},
                                       {20, 26, F::B},
                                       {27, 38, F::N, "código do cedente"},
                                       {39, 46, F::B},
                                       {47, 76, F::A, "nome do cedente"},
                                       {77, 79, F::N, "banco"},
                                       {80, 94, F::B},
                                       {95, 100, F::A, "data de gravação"},
                                       {101, 108, F::B},
                                       {109, 120, F::A, "conta"},
                                       {121, 386, F::B},
                                       {387, 394, F::N, "número da remessa"},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

// The detail is longer than the 400 positions of the other records declared here. The sequence
// keeps its place at 395 to 400, so it sits in the middle of the line, and the beneficiary's data,
// the payer's e-mail and the further discounts come after it.
const TDescricaoRegistro& Detalhe710() {
    // Several widths are tied to what TVizeBancoC6 prepares: 352 to 381 holds the first 30
    // characters of the messages, 83 to 85 the three digits chosen by carteira, and 383 to 384 the
    // rounded fine, which has room for two digits. The first discount is declared N, while the
    // second and third are declared A, so the three don't share one format.
    static const TDescricaoRegistro d(QStringLiteral("C6 400 detalhe (710)"), 710,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 3, F::A, "tipo de inscrição"},
                                       {4, 17, F::N, "CNPJ/CPF"},
                                       {18, 29, F::A, "identificação da empresa"},
                                       {30, 37, F::B},
                                       {38, 62, F::A, "uso da empresa"},
                                       {63, 63, F::K, "zero", "0"},
                                       {64, 73, F::N, "nosso número"},
                                       {74, 74, F::A, "dígito do nosso número"},
                                       {75, 82, F::B},
                                       {83, 85, F::A, "banco da carteira 20"},
                                       {86, 106, F::B},
                                       {107, 108, F::N, "carteira"},
                                       {109, 110, F::A, "ocorrência"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 147, F::B},
                                       {148, 149, F::A, "espécie"},
                                       {150, 150, F::A, "aceite"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 160, F::A, "instruções"},
                                       {161, 173, F::N, "juros de um dia"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 198, F::A, "data da multa"},
                                       {199, 205, F::B},
                                       {206, 218, F::N, "abatimento"},
                                       {219, 220, F::A, "tipo de inscrição do sacado"},
                                       {221, 234, F::N, "CNPJ/CPF do sacado"},
                                       {235, 274, F::A, "nome do sacado"},
                                       {275, 314, F::A, "endereço"},
                                       {315, 326, F::A, "bairro"},
                                       {327, 334, F::A, "CEP"},
                                       {335, 349, F::A, "cidade"},
                                       {350, 351, F::A, "UF"},
                                       {352, 381, F::A, "mensagem"},
                                       {382, 382, F::A, "código da multa"},
                                       {383, 384, F::N, "multa"},
                                       {385, 385, F::B},
                                       {386, 391, F::A, "data dos juros"},
                                       {392, 393, F::N, "dias de protesto"},
                                       {394, 394, F::B},
                                       {395, 400, F::N, "sequência"},
                                       {401, 402, F::A, "tipo de inscrição do cedente"},
                                       {403, 416, F::N, "CNPJ/CPF do cedente"},
                                       {417, 456, F::A, "nome do cedente"},
                                       {457, 496, F::A, "endereço do cedente"},
                                       {497, 511, F::A, "cidade do cedente"},
                                       {512, 513, F::A, "UF do cedente"},
                                       {514, 521, F::A, "CEP do cedente"},
                                       {522, 641, F::A, "e-mail do sacado"},
                                       {642, 647, F::A, "data do desconto 2"},
                                       {648, 660, F::A, "desconto 2"},
                                       {661, 666, F::A, "data do desconto 3"},
                                       {667, 679, F::A, "desconto 3"},
                                       {680, 680, F::A, "tipo de pagamento"},
                                       {681, 681, F::A, "indicador de valor ou percentual"},
                                       {682, 694, F::A, "mínimo"},
                                       {695, 707, F::A, "máximo"},
                                       {708, 708, F::B},
                                       {709, 710, F::A, "pagamentos parciais"}});
    return d;
}

// Carries the text that doesn't fit in the detail. Four messages of 80 characters give 320
// positions, so with the detail's 30 a title has room for 350 characters of joined text.
const TDescricaoRegistro& Mensagem400() {
    // Document number, due date and amount have the same widths as in the detail, 10, 6 and 13
    // positions, so the same values fit both records and show which title the message belongs to.
    static const TDescricaoRegistro d(QStringLiteral("C6 400 mensagem"), 400,
                                      {{1, 1, F::K, "registro", "2"},
                                       {2, 81, F::A, "mensagem 1"},
                                       {82, 161, F::A, "mensagem 2"},
                                       {162, 241, F::A, "mensagem 3"},
                                       {242, 321, F::A, "mensagem 4"},
                                       {322, 365, F::B},
                                       {366, 375, F::A, "número do documento"},
                                       {376, 381, F::A, "vencimento"},
                                       {382, 394, F::N, "valor"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Gathers the layouts in file order: header, detail, optional message and trailer.
QList<const TDescricaoRegistro*> Todas() {
    // The trailer is the shared one from DescricoesBase, so a change to it reaches beyond this
    // bank. The caller gets a new list, but the pointers lead to shared descriptions that it must
    // not delete.
    return {&Header400(), &Detalhe710(), &Mensagem400(), &DescricoesBase::Trailer400()};
}

} // namespace qelt::collection::DescricoesC6

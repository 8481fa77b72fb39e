// Sicredi motive texts, by layout, occurrence type and code.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/banks/sicredi/BancoSicredi.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Holds bare pointers to string literals, so rows cost no allocation. The code is read as Latin-1
// and must stay plain ASCII, while the text is read as UTF-8 because it has accents.
struct TMotivoSicredi {
    const char* codigo;
    const char* texto;
};

using TTabelaMotivosSicredi = std::initializer_list<TMotivoSicredi>;

// Numbers match as numbers ("1" is "01"), letters as text.
bool MesmoCodigoSicredi(const QString& lido, const char* codigo) {
    // Both sides must parse for the numeric comparison, in base 10, so "8" matches "08". "A4"
    // fails to parse and is compared as text, case included; an empty code matches no row.
    const QString tabela = QString::fromLatin1(codigo);
    bool okLido = false, okTabela = false;
    const int nLido = lido.toInt(&okLido);
    const int nTabela = tabela.toInt(&okTabela);
    if (okLido && okTabela) return nLido == nTabela;
    return lido == tabela;
}

// The first matching row wins, so a repeated code further down would never be seen. Null means no
// match and leaves the fallback to the caller.
const char* ProcurarMotivoSicredi(TTabelaMotivosSicredi tabela, const QString& codigo) {
    for (const TMotivoSicredi& m : tabela)
        if (MesmoCodigoSicredi(codigo, m.codigo)) return m.texto;
    return nullptr;
}

QString CodigoDoisSicredi(const QString& codigo) {
    return PadLeft(codigo, 2, u'0');
}

// At namespace scope the list's backing array lives as long as the list itself, so passing the
// table by value copies no rows and stays valid.
const TTabelaMotivosSicredi kRejeicao240 = {
    {"01", "01 - Código do banco inválido"},
    {"08", "08 - Nosso número inválido"},
    {"09", "09 - Nosso número duplicado"},
    {"36", "36 - Concessão de abatimento - já existe abatimento aAnterior"},
    {"63", "63 - Entrada para título já cadastrado"},
    {"87", "87 - e-mail/SMS enviado"},
    {"89", "89 - e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {"97",
     "97 - Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)"},
    {"99", "99 - Rejeição da alteração do número do título dado pelo cedente"},
    {"A4", "A4 - Sacado DDA"},
    {"A5", "A5 - Registro Rejeitado – Título já Liquidado"},
    {"P1", "P1 -  Confirmado COM QrCode"},
    {"P2", "P2 -  Confirmado SEM QrCode"},
    {"P3", "P3 -  Chave Inválida"},
    {"P6", "P6 -  txid em duplicidade/invalido"},
};

const TTabelaMotivosSicredi kLiquidacao240 = {
    {"01", "01 - Por saldo"},
    {"02", "02 - Por conta"},
    {"03", "03 - Liquidação no guichê de caixa em dinheiro"},
    {"04", "04 - Compensação eletrônica"},
    {"05", "05 - Compensação convencional"},
    {"06", "06 - Por meio eletrônico"},
    {"07", "07 - Após feriado local"},
    {"08", "08 - Em cartório"},
    {"30", "30 - Liquidação no guichê de caixa em cheque"},
    {"31", "31 - Liquidação em banco correspondente"},
    {"61", "61 - Liquidação PIX "},
};

// Shares no code with the settlement table, which is searched before it for write-offs. A code
// added to both would show the settlement text.
const TTabelaMotivosSicredi kBaixa240 = {
    {"09", "09 - Comandada banco"},           {"10", "10 - Comandada cliente arquivo"},
    {"11", "11 - Comandada cliente on-line"}, {"12", "12 - Decurso prazo - cliente"},
    {"13", "13 - Decurso prazo - banco"},     {"14", "14 - Protestado"},
    {"15", "15 - Título excluído"},
};

// Codes without a row, such as "07", come out as "07 - Outros motivos".
const TTabelaMotivosSicredi kTarifas240 = {
    {"01", "01 - Tarifa de extrato de posição"},
    {"02", "02 - Tarifa de manutenção de título vencido"},
    {"03", "03 - Tarifa de sustação"},
    {"04", "04 - Tarifa de protesto"},
    {"05", "05 - Tarifa de outras instruções"},
    {"06", "06 - Tarifa de outras ocorrências"},
    {"08", "08 - Custas de protesto"},
    {"09", "09 - Custas de sustação de protesto"},
    {"10", "10 - Custas de cartório distribuidor"},
    {"11", "11 - Custas de edital"},
    {"12", "12 - Tarifa sobre devolução de título vencido"},
    {"13", "13 - Tarifa sobre registro cobrada na baixa/liquidação"},
    {"17", "17 - Tarifa sobre prorrogação de vencimento"},
    {"18", "18 - Tarifa sobre alteração de abatimento/desconto"},
    {"19", "19 - Tarifa sobre arquivo mensal (Em ser)"},
    {"20", "20 - Tarifa sobre emissão de bloqueto pré-emitido pelo banco"},
    {"S4", "S4 - Tarifa de Inclusão Negativação"},
    {"S5", "S5 - Tarifa de Exclusão Negativação"},
};

// The type picks the table because codes repeat with other meanings: "08" is an invalid number on
// a refusal, "Em cartório" on a settlement and protest costs on a tariff. Expects a trimmed code.
QString Motivo240Sicredi(TVizeTipoOcorrencia tipo, const QString& codigo) {
    const QString outros = CodigoDoisSicredi(codigo) + u" - Outros motivos"_s;
    const char* texto = nullptr;
    switch (tipo) {
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado:
    case toRetornoInstrucaoRejeitada:
    case toRetornoAlteracaoDadosRejeitados: {
        texto = ProcurarMotivoSicredi(kRejeicao240, codigo);
        if (texto) return QString::fromUtf8(texto);
        bool numerico = false;
        codigo.toInt(&numerico);
        // Only for these types does an unknown code with letters give an empty text: "02" becomes
        // "02 - Outros motivos", "B9" becomes "". Elsewhere "B9" gets the general fallback.
        return numerico ? outros : QString();
    }
    case toRetornoBaixado:
    case toRetornoBaixadoViaArquivo:
        texto = ProcurarMotivoSicredi(kLiquidacao240, codigo);
        // A write-off may report how the title was paid, so this table is tried only after the
        // settlement one fails.
        if (!texto) texto = ProcurarMotivoSicredi(kBaixa240, codigo);
        break;
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
        texto = ProcurarMotivoSicredi(kLiquidacao240, codigo);
        break;
    case toRetornoDebitoTarifas:
        texto = ProcurarMotivoSicredi(kTarifas240, codigo);
        break;
    default:
        break;
    }
    return texto ? QString::fromUtf8(texto) : outros;
}

} // namespace

QString TVizeBancoSicredi::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                        const QString& CodMotivo) {
    // Trimming matters for codes with letters, since "A4 " would not equal "A4" as text.
    const QString codigo = CodMotivo.trimmed();
    // The layout set on the VIZeBoleto chooses the tables, not the occurrence or the file; any
    // value but c240 goes to the 400 texts.
    if (VIZeBoleto().LayoutRemessa == c240) return Motivo240Sicredi(TipoOcorrencia, codigo);
    return Motivo400Sicredi(TipoOcorrencia, codigo);
}

} // namespace qelt::collection

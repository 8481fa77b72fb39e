/*
 * Holds the note-entry rules that need no database: lists pairing a stored code with its caption,
 * what an entry form enables for a note's state, and the recipient rules drawn from tax number and
 * state. The functions share no state; their fixed lists are function-local statics.
 * RegraDestinatario is the one that changes its argument, and it changes just the row in memory,
 * so storing the note stays with the caller.
 */
#include "nfe/RegrasNFe.h"

namespace qelt::nfe {

QString CaptionSituacao(const QString& situacao) {
    static const TListaCodigos lista = {{"1", "ABERTA"},      {"2", "TRANSMITIDA"}, {"3", "CANCELADA"},
                                        {"4", "DUPLICIDADE"}, {"5", "INUTILIZADA"}, {"6", "USO DENEGADO"},
                                        {"7", "CONTINGÊNCIA"}};
    for (const auto& [codigo, caption] : lista)
        if (codigo == situacao) return caption;
    return {};
}

TListaCodigos ListaFinalidade(TFormaNFe forma) {
    TListaCodigos lista = {{"0", "NORMAL"},    {"1", "COMPLEMENTAR"},     {"2", "AJUSTE"},
                           {"3", "DEVOLUÇÃO"}, {"4", "REMESSA GARANTIA"}, {"5", "CONSERTO/REPARO"}};
    // Keeps codes 0 to 3 and drops 4 and 5. The trimming is why this list is built on each call
    // and returned by value, unlike the others.
    if (forma == TFormaNFe::Antiga) lista = lista.mid(0, 4);
    return lista;
}

// The reference points to a function-local static, so it stays valid after the call; the same
// holds for the lists below.
const TListaCodigos& ListaMovimento() {
    static const TListaCodigos lista = {{"E", "ENTRADA"}, {"S", "SAÍDA"}};
    return lista;
}

const TListaCodigos& ListaIndPag() {
    static const TListaCodigos lista = {{"0", "À VISTA"}, {"1", "À PRAZO"}, {"2", "OUTRAS"}, {"3", "NENHUM"}};
    return lista;
}

const TListaCodigos& ListaTpPag() {
    static const TListaCodigos lista = {{"0", "DINHEIRO"},
                                        {"1", "CHEQUE"},
                                        {"2", "CARTÃO CREDITO"},
                                        {"3", "CARTÃO DEBITO"},
                                        {"4", "CREDITO LOJA"},
                                        {"5", "VALE ALIMENTAÇÃO"},
                                        {"6", "VALE REFEIÇÃO"},
                                        {"7", "VALE PRESENTE"},
                                        {"8", "VALE COMBUSTÍVEL"},
                                        {"9", "DUPLICATA MERCANTIL"},
                                        {"10", "BOLETO BANCÁRIO"},
                                        {"11", "DEPOSITO BANCÁRIO"},
                                        {"12", "PIX"},
                                        {"13", "TRANSF. BANCÁRIO"},
                                        {"14", "PROGRAMA FIDELIDADE"},
                                        {"15", "SEM PAGAMENTO"},
                                        {"16", "REGIME ESPECIAL"},
                                        {"17", "OUTRO"}};
    return lista;
}

// Code 4 is absent, so a position in the list is not a code: index 4 holds code 5.
const TListaCodigos& ListaTipoFrete() {
    static const TListaCodigos lista = {
        {"0", "EMITENTE"}, {"1", "DESTINÁRIO"}, {"2", "TERCEIRO"}, {"3", "REMETENTE"}, {"5", "SEM FRETE"}};
    return lista;
}

const TListaCodigos& ListaTpIntegra() {
    static const TListaCodigos lista = {
        {"0", "Pagamento integrado com o sistema de automação da empresa "},
        {"1", "Pagamento não integrado com o sistema de automação da empresa"}};
    return lista;
}

const TListaCodigos& ListaTpBandeira() {
    static const TListaCodigos lista = {{"0", "Visa"},      {"1", "Mastercard"},  {"2", "American Express"},
                                        {"3", "Sorocred"},  {"4", "Diners Club"}, {"5", "Elo"},
                                        {"6", "Hipercard"}, {"7", "Aura"},        {"8", "Cabal"},
                                        {"9", "Outros"}};
    return lista;
}

// Starts with everything off and lets each state switch on what it allows. An unknown state falls
// to the last branch and gets Sair alone, while state 2 also gets Visualizar and Imprimir.
THabilitacao Habilitacao(const QString& situacao, TFormaNFe forma) {
    THabilitacao h;
    if (situacao == "1") {
        h.Gravar = h.Sair = h.ImportarMovimento = h.Cabecalho = h.ItensEditaveis = true;
        h.Abas = h.AbasCabecalho = h.Numero = true;
    } else if (situacao == "4") {
        // the number was taken: only the number and the items may change before saving again
        h.Gravar = h.Sair = h.ItensEditaveis = h.Numero = true;
    } else if (situacao == "7") {
        h.Transmitir = h.Abas = h.Numero = true;
        h.Visualizar = h.Imprimir = true;
    } else {
        h.Sair = true;
        h.Visualizar = h.Imprimir = situacao == "2";
    }
    // Runs after the state branches so that it overrides whichever of them turned Visualizar on.
    if (forma == TFormaNFe::Antiga) h.Visualizar = false;
    return h;
}

// Removes just the characters listed in retirar; anything else stays, letters included. "1.2-A"
// without ",-./" becomes "12A".
QString SoDigitosCnpj(const QString& cnpj, const QString& retirar) {
    QString r;
    for (QChar c : cnpj)
        if (!retirar.contains(c)) r += c;
    return r;
}

bool EhPessoaFisica(bool temDestinatario, const QString& cnpj) {
    return temDestinatario && SoDigitosCnpj(cnpj, QStringLiteral(",-./")).length() < 12;
}

void RegraDestinatario(TLinhaNFe& nota, const QString& ufCliente, const QString& ufEmpresa,
                       const QString& cnpjCliente) {
    const QString cfop = nota.S("CFOP");
    if (nota.S("MOVIMENTO") == "S") {
        // Within one state 6102 becomes 5102, while 5405 already starts with 5 and stays. When the
        // states differ on an exit note, the CFOP is left as it is.
        if (ufCliente == ufEmpresa && !cfop.startsWith('5')) nota.Set("CFOP", 5102);
    } else {
        if (!cfop.startsWith('6')) nota.Set("CFOP", 6102);
        nota.Set("MOVIMENTO", "S");
    }
    // Eleven characters are the length of a CPF, so the recipient is an individual. Other lengths
    // leave CONSUMIDOR_FINAL untouched; it is not set back to N here.
    if (SoDigitosCnpj(cnpjCliente, QStringLiteral(" (),-./")).length() == 11)
        nota.Set("CONSUMIDOR_FINAL", "S");
}

} // namespace qelt::nfe

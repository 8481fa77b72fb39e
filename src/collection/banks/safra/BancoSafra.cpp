// Banco Safra and Safra via Bradesco: check digits, printed fields and bar codes.
#include "collection/banks/safra/BancoSafra.h"
#include "collection/TextosDados.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"

#include "collection/BancoFactory.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoSafra, cobBancoSafra);
QELT_REGISTRAR_BANCO(TVizeBancoSafraBradesco, cobSafraBradesco);

namespace {

// The last n characters, zero-filled on the left to n.
QString UltimosSafra(const QString& texto, int n) {
    // Cuts first and pads afterwards, so the result has exactly n characters: with n = 5, "42"
    // gives "00042" and "1234567" gives "34567".
    return PadLeft(texto.right(n), n, u'0');
}

// A document date in 2025 gives "25". This year is part of the check digit key, the printed number
// and the bar code of Safra via Bradesco, so changing the document date of an issued title changes
// all three.
QString AnoDocumentoSafra(const TVizeTitulo& t) {
    return t.DataDocumento.isValid() ? t.DataDocumento.toString(u"yy"_s) : u"00"_s;
}

} // namespace

// The suffix picks the tables of the derived bank: "Safra" leads to "IdentidadeSafra" here and to
// "RemessaSafra" and "MovimentoSafra" later. The base call uses the parameter because fTabelas is
// not yet initialised at that point.
TVizeSafra400::TVizeSafra400(TVizeBanco* AOwner, const QString& tabelas)
    : TVizeBancoClass(AOwner, u"safra", u"Identidade"_s + tabelas), fTabelas(tabelas) {}

TVizeBancoSafra::TVizeBancoSafra(TVizeBanco* AOwner) : TVizeSafra400(AOwner, u"Safra"_s) {
    fpLeitura240.motivoZeroConta = true;
    fpLeitura240.segmentosU.clear(); // T and U only
}

QString TVizeBancoSafra::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString nosso = ATitulo->NossoNumero();
    int soma = 0, peso = 2;
    // Weights run from 2 to 9 starting at the last digit, then begin again at 2. For "123" the sum
    // is 3*2 + 2*3 + 1*4 = 16, the remainder 5 and the digit 6.
    for (qsizetype i = nosso.size() - 1; i >= 0; --i) {
        soma += InteiroEstrito(nosso.at(i)) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 are handled apart because 11 minus them would give the two-character
    // results 11 and 10.
    if (resto == 0) return u"1"_s;
    if (resto == 1) return u"0"_s;
    return QString::number(11 - resto);
}

QString TVizeBancoSafra::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return UltimosSafra(ATitulo->NossoNumero(), 9);
}

// Agency in five digits, account in eight and its digit.
QString TVizeBancoSafra::CodigoEmpresa400() const {
    const TVizeCedente& c = Cedente();
    // Fourteen characters as long as the account fits in eight and its digit in one; a missing
    // digit becomes 0. Both the printed cedente code and the bar code depend on this width.
    return UltimosSafra(c.Agencia(), 5) + PadLeft(c.Conta(), 8, u'0') + PadLeft(c.ContaDigito, 1, u'0');
}

QString TVizeBancoSafra::MontarCampoCodigoCedente(TVizeTitulo*) {
    const QString codigo = CodigoEmpresa400();
    // Agency 123 with account 45678 and digit 9 prints as "00123 / 000456789".
    return codigo.left(5) + u" / "_s + codigo.mid(5);
}

QString TVizeBancoSafra::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    // The body holds 43 digits, leaving out the general check digit: 4 for bank and currency, 4
    // for the due date factor, 10 for the value, then a free field of 1 + 14 + 9 + 1 = 25.
    const QString corpo = u"4229"_s + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                          CampoValor(ATitulo->ValorDocumento(), 10) + u'7' + CodigoEmpresa400() +
                          UltimosSafra(ATitulo->NossoNumero(), 9) + u'2';
    // The digit is computed over the other 43 and then inserted as the fifth, so mid(4) skips the
    // prefix already written.
    return u"4229"_s + DigitoGeralCodigoBarras(corpo) + corpo.mid(4);
}

TVizeBancoSafraBradesco::TVizeBancoSafraBradesco(TVizeBanco* AOwner)
    : TVizeSafra400(AOwner, u"SafraBradesco"_s) {}

QList<const TDescricaoRegistro*> TVizeBancoSafraBradesco::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"safra", u"Todas400");
}

QString TVizeBancoSafraBradesco::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString base = ATitulo->Carteira() + AnoDocumentoSafra(*ATitulo) + ATitulo->NossoNumero();
    for (const QChar c : base) // a letter in the key stops here instead of weighing as zero
        InteiroEstrito(QString(c));
    return NumeracaoBradesco::DigitoNossoNumero(base);
}

QString TVizeBancoSafraBradesco::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira() + u'/' + AnoDocumentoSafra(*ATitulo) + u' ' + ATitulo->NossoNumero() + u'-' +
           CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoSafraBradesco::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    // The year goes in front of the number just as in the check digit key, so a nine-digit number
    // takes up the eleven digits of Bradesco's field. The two must stay alike.
    const QString campoLivre = NumeracaoBradesco::CampoLivre(
        {c.Agencia(), ATitulo->Carteira(), AnoDocumentoSafra(*ATitulo) + ATitulo->NossoNumero(), c.Conta()});
    const QString corpo = u"2379"_s + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                          CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    return u"2379"_s + DigitoGeralCodigoBarras(corpo) + corpo.mid(4);
}

namespace {

// The bank's upper-case wording in mixed case and plain letters, as the Bradesco-style
// files show it: every word capitalised but the short joining ones.
QString MotivoMisturadoSafra(const char* texto) {
    static const QStringList kMinusculas = {u"a"_s,   u"o"_s,   u"e"_s,  u"de"_s, u"da"_s, u"do"_s,
                                            u"das"_s, u"dos"_s, u"ao"_s, u"em"_s, u"no"_s, u"na"_s};
    // Accents and capitals go first, so that the joining words can be matched against the plain
    // lower-case list.
    const QString plano = TextoSemAcento(QString::fromUtf8(texto)).toLower();
    QString saida;
    saida.reserve(plano.size());
    qsizetype inicio = 0;
    while (inicio < plano.size()) {
        qsizetype fim = plano.indexOf(u' ', inicio);
        if (fim < 0) fim = plano.size();
        QString palavra = plano.mid(inicio, fim - inicio);
        // Position does not matter: a joining word stays in lower case even at the start, so "A
        // VENCER" becomes "a Vencer".
        if (!kMinusculas.contains(palavra)) {
            bool novo = true;
            for (QChar& c : palavra) {
                if (novo && c.isLetter()) c = c.toUpper();
                // Any character that is neither letter nor digit starts a new word inside this
                // one, so "MODAL/RAMO" becomes "Modal/Ramo", while the letter in "1A" stays small.
                novo = !c.isLetterOrNumber();
            }
        }
        if (!saida.isEmpty()) saida += u' ';
        saida += palavra;
        inicio = fim + 1;
    }
    return saida;
}

// The motive's code and text, in the bank's wording or mixed case; "Outros Motivos" without one.
QString MotivoSafra(int CodMotivo, const QString& separador, bool misturado) {
    const char* t = TextosDados::Texto(TextosDados::Textos(u"safra", u"kMotivosSafra"), CodMotivo);
    // A code without text gets this fixed form; the caller's separator is not used.
    if (!t) return CampoZ(CodMotivo, 3) + u" - Outros Motivos"_s;
    return CampoZ(CodMotivo, 3) + separador + (misturado ? MotivoMisturadoSafra(t) : QString::fromUtf8(t));
}

} // namespace

// A code that is not in the table is read as a plain registration, the counterpart of the "01"
// that Movimento400 falls back on.
TVizeTipoOcorrencia TVizeSafra400::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"safra", u"Remessa"_s + fTabelas, CodOcorrencia, toRemessaRegistrar);
}

QString TVizeSafra400::Movimento400(TVizeTipoOcorrencia tipo) const {
    return TextosDados::CodigoDoTipo(u"safra", u"Movimento"_s + fTabelas, tipo, u"01");
}

QString TVizeBancoSafra::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    if (TipoOcorrencia != toRetornoRegistroRecusado) return {};
    // Motives up to 12 are joined as "-" and those from 13 on as " - ". Occurrences other than a
    // refused registration have no motive text.
    return MotivoSafra(CodMotivo, CodMotivo <= 12 ? u"-"_s : u" - "_s, false);
}

QString TVizeBancoSafraBradesco::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia, int CodMotivo) {
    // Tested before the table lookup, so the table's text for 115, if there is one, is not used.
    // The occurrence type plays no part here.
    if (CodMotivo == 115) // the bank's own wording of this one
        return u"115-Especie Doc Invalido Para Modal/Ramo de Atividade (Reservador Cto)"_s;
    return MotivoSafra(CodMotivo, u"-"_s, true);
}

} // namespace qelt::collection

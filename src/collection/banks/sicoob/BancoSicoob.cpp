// Sicoob: identity, the three layout-version modes of the nosso número, check digit, bar
// code free field and the printed fields.
#include "collection/banks/sicoob/BancoSicoob.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Named apart so that unity builds keep one registration per bank.
namespace registro_sicoob {
// Registers one class under both cobBancoob and cobBancoSicoob, and builds the number, check digit
// and bar code field of a title. fpLayoutVersaoArquivo is the switch shared by these methods: it
// decides how the check digit is formed and whether the number is used as stored. The printed
// field and the bar code both call CalcularDigitoVerificador, so a change there reaches both.
QELT_REGISTRAR_BANCO(TVizeBancoSicoob, cobBancoob, cobBancoSicoob);
} // namespace registro_sicoob

namespace {

// Leading zeros removed, the last character always kept.
QString SemZerosSicoob(const QString& texto) {
    // Stopping one short of the end turns "000" into "0"; an empty text stays empty.
    qsizetype i = 0;
    while (i + 1 < texto.size() && texto[i] == u'0')
        ++i;
    return texto.mid(i);
}

} // namespace

TVizeBancoSicoob::TVizeBancoSicoob(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"sicoob") {}

QString TVizeBancoSicoob::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    // In mode 810 no digit is added; callers append this empty text and keep the number as stored.
    if (fpLayoutVersaoArquivo == 810) return {};
    const QString nosso = ATitulo->NossoNumero();
    // For "0001234", mode -81 takes "000123" and pads it to "0000123", leaving the seventh
    // character out of the sum; the other modes use "0001234".
    const QString n = fpLayoutVersaoArquivo == -81 ? PadLeft(nosso.left(6), 7, u'0')
                                                   : PadLeft(SemZerosSicoob(nosso).trimmed(), 7, u'0');
    const TVizeCedente& c = Cedente();
    // 4 + 10 + 7 characters, one for each of the 21 weights; the loop's second limit keeps a
    // longer base inside kPesos.
    const QString base = PadLeft(c.Agencia(), 4, u'0') + PadLeft(c.CodigoCedente, 10, u'0') + n;
    static const char kPesos[] = "319731973197319731973";
    int soma = 0;
    for (qsizetype i = 0; i < base.size() && i < 21; ++i)
        soma += InteiroEstrito(base.mid(i, 1)) * (kPesos[i] - '0');
    // A sum of 14 leaves 3 and gives 8. Remainders 0 and 1 give 11 and 10, which have no single
    // digit and become 0.
    const int digito = 11 - soma % 11;
    return QString::number(digito > 9 ? 0 : digito);
}

int TVizeBancoSicoob::CalcularTamMaximoNossoNumero(const QString& Carteira, const QString&, const QString&) {
    const int carteira = StrToIntDef(Carteira, 0);
    // The result is also kept in the field because MontarCampoNossoNumero pads to it.
    fpTamanhoMaximoNossoNum = carteira == 9 ? 9 : carteira == 1 && fpLayoutVersaoArquivo == 810 ? 8 : 7;
    return fpTamanhoMaximoNossoNum;
}

QString TVizeBancoSicoob::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    const QString nosso = ATitulo->NossoNumero();
    if (fpLayoutVersaoArquivo == 810) return nosso;
    return PadLeft(SemZerosSicoob(nosso), fpTamanhoMaximoNossoNum, u'0') + u'-' +
           CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoSicoob::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    // "12345" prints as 1234-5; qMin keeps chopped within an empty code.
    return c.Agencia() + u'/' + c.CodigoCedente.chopped(qMin<qsizetype>(1, c.CodigoCedente.size())) + u'-' +
           c.CodigoCedente.right(1);
}

QString TVizeBancoSicoob::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const QString carteira = ATitulo->Carteira();
    if (carteira != u"1" && carteira != u"3" && carteira != u"9")
        throw qelt::Exception(u"Carteira Inválida.\r\nUtilize \"1\" ou \"3\" ou \"9\"."_s);
    const TVizeCedente& c = Cedente();
    const QString nn = SemZerosSicoob(ATitulo->NossoNumero()) + CalcularDigitoVerificador(ATitulo);
    const QString codigo = c.CodigoCedente.trimmed();
    const QString modalidade = PadLeft(c.Modalidade.trimmed(), 2, u'0');
    // Both forms give 20 characters, 9 + 9 + 2 or 2 + 7 + 8 + 3, which with carteira and agency
    // make the 25 of the free field.
    const QString cauda = carteira == u"9"
                              ? PadLeft(codigo, 9, u'0') + PadLeft(nn.left(9), 9, u'0') + modalidade
                              : modalidade + PadLeft(codigo, 7, u'0') + PadLeft(nn.left(8), 8, u'0') +
                                    CampoZ(qMax(ATitulo->Parcela(), 1), 3);
    return PadLeft(carteira, 1, u'0') + PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + cauda;
}

// Compared exactly: "DM " is not "DM".
QString TVizeBancoSicoob::Especie(QStringView tabela, const QString& especie, const QString& outra) {
    // The caller chooses the fallback: CNAB 240 passes "99", CNAB 400 the title's own kind.
    for (const TCodigoTexto& e : TextosDados::Textos(u"sicoob", tabela))
        if (especie == QLatin1StringView(e.texto)) return CampoZ(e.codigo, 2);
    return outra;
}

} // namespace qelt::collection

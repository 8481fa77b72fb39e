// HSBC: products by carteira, nosso número width and check characters, bar code, printed
// fields and code tables.
#include "collection/banks/hsbc/BancoHSBC.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoHSBC, cobHSBC);

namespace {

// The last n characters, left-filled with zeros when shorter.
QString UltimosHSBC(const QString& texto, int n) {
    return texto.size() >= n ? texto.right(n) : PadLeft(texto, n, u'0');
}

bool ProdutoHSBC(const QString& carteira, QStringView sigla, int numero) {
    const QString aparada = carteira.trimmed();
    if (aparada == sigla) return true;
    bool ok = false;
    return aparada.toInt(&ok) == numero && ok;
}

} // namespace

TVizeBancoHSBC::TVizeBancoHSBC(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"hsbc") {
    fpLeitura240.motivoZeroConta = true;
    fpLeitura240.segmentosU = u"U"_s;
}

unsigned TVizeBancoHSBC::VariantesCNAB() const {
    // No CNAB 240 remittance: it would hold headers and trailers only.
    return vcRemessa400 | vcRetorno400 | vcRetorno240;
}

bool TVizeBancoHSBC::EhCSB(const QString& Carteira) {
    return ProdutoHSBC(Carteira, u"CSB", 1);
}

bool TVizeBancoHSBC::EhCNR(const QString& Carteira) {
    return ProdutoHSBC(Carteira, u"CNR", 2);
}

int TVizeBancoHSBC::CalcularTamMaximoNossoNumero(const QString& Carteira, const QString&, const QString&) {
    if (Carteira.trimmed().isEmpty())
        throw qelt::Exception(u"Banco HSBC requer que a carteira seja informada antes do Nosso Número."_s);
    // Each title by its own product: a CSB title does not narrow the CNR ones after it.
    if (EhCSB(Carteira) && !fLendoRetorno) return 5;
    return fpTamanhoMaximoNossoNum;
}

QString TVizeBancoHSBC::CalcularDigitoModulo11(const QString& Documento) {
    fpModulo.CalculoPadrao();
    fpModulo.Documento = Documento;
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal);
}

QString TVizeBancoHSBC::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString nn = UltimosHSBC(ATitulo->NossoNumero(), 13);
    const QString d1 = CalcularDigitoModulo11(nn);
    const qint64 soma = (nn + d1 + u'4').toLongLong() + qint64(InteiroEstrito(Cedente().CodigoCedente)) +
                        DataCNAB(ATitulo->Vencimento(), u"ddmmyy"_s).toLongLong();
    return d1 + u'4' + CalcularDigitoModulo11(QString::number(soma));
}

QString TVizeBancoHSBC::CalcularDataJuliana(const QDate& Data) {
    if (!Data.isValid()) return u"0000"_s;
    return CampoZ(Data.dayOfYear(), 3) + QString::number(Data.year() % 10);
}

QString TVizeBancoHSBC::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    if (!EhCSB(ATitulo->Carteira()))
        return ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
    const QString n = ATitulo->NossoNumero();
    const QString base =
        n.size() <= 5 ? PadLeft(Cedente().Convenio.trimmed(), 5, u'0') + n.right(5) : n.right(10);
    fpModulo.CalculoPadrao();
    fpModulo.MultiplicadorFinal = 7;
    fpModulo.Documento = base;
    fpModulo.Calcular();
    return base.right(10) + QString::number(fpModulo.DigitoFinal);
}

QString TVizeBancoHSBC::MontarCampoCodigoCedente(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return EhCSB(ATitulo->Carteira()) ? c.Agencia() + u'-' + c.CodigoCedente : c.CodigoCedente;
}

QString TVizeBancoHSBC::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const QString& carteira = ATitulo->Carteira();
    const TVizeCedente& c = Cedente();
    QString campoLivre;
    if (EhCSB(carteira)) {
        campoLivre = PadLeft(MontarCampoNossoNumero(ATitulo), 13, u'0').right(11) +
                     PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + PadLeft(OnlyNumber(c.Conta()), 5, u'0') +
                     PadLeft(OnlyNumber(c.ContaDigito), 2, u'0') + u"001"_s;
    } else if (EhCNR(carteira)) {
        campoLivre = PadLeft(c.CodigoCedente.trimmed(), 7, u'0') + UltimosHSBC(ATitulo->NossoNumero(), 13) +
                     CalcularDataJuliana(ATitulo->Vencimento()) + u'2';
    } else {
        throw qelt::Exception(u"Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\""_s);
    }
    const QString inicio = CampoZ(fpAOwner->Numero(), 3) + u'9';
    const QString campo = FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                          CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    return inicio + DigitoGeralCodigoBarras(inicio + campo) + campo;
}

const TTabelaOcorrencias* TVizeBancoHSBC::TabelaOcorrencias() const {
    return &TextosDados::Ocorrencias(u"hsbc", u"Ocorrencias", u"Ocorrencias.Textos", 2,
                                     toRetornoOutrasOcorrencias, u"Ocorrencias.Tipos");
}

QString TVizeBancoHSBC::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return DescricaoMotivo(TipoOcorrencia, CodMotivo);
}

QString TVizeBancoHSBC::DescricaoMotivo(TVizeTipoOcorrencia tipo, int motivo) {
    const QString texto = TextosDados::Motivos(u"hsbc", u"TabelaMotivosHSBC").Texto(tipo, motivo);
    if (!texto.isEmpty()) return texto;
    return PadLeft(QString::number(motivo), 2, u'0').left(2) + QStringLiteral(" - Outros Motivos");
}

} // namespace qelt::collection

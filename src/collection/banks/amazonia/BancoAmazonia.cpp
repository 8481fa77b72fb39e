// Banco da Amazônia: identity, nosso número by convênio and carteira, check digit, bar
// code, printed fields, remittance file name and the refused CNAB 400 remittance.
#include "collection/banks/amazonia/BancoAmazonia.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"

#include <QDir>
#include <QFileInfo>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoAmazonia, cobBancoDaAmazonia);

namespace {

const QString kCNAB400NaoImplementado = u"CNAB 400 não implementado."_s;

} // namespace

TVizeBancoAmazonia::TVizeBancoAmazonia(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"amazonia") {
    fpLeitura240.motivoZeroConta = true;
    fpLeitura240.segmentosU = u"U"_s;
    fpLeitura240.tamanhoNossoNumero = 20;
}

unsigned TVizeBancoAmazonia::VariantesCNAB() const {
    return vcRemessa240 | vcRetorno240 | vcRetorno400;
}

QString TVizeBancoAmazonia::MensagemVarianteRecusada(TVarianteCNAB variante) const {
    return variante == vcRemessa400 ? kCNAB400NaoImplementado
                                    : TVizeBancoClass::MensagemVarianteRecusada(variante);
}

QString TVizeBancoAmazonia::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return TextosDados::Motivos(u"amazonia",
                                VIZeBoleto().LayoutRemessa == c240 ? u"Motivos240" : u"Motivos400")
        .Texto(TipoOcorrencia, CodMotivo);
}

QString TVizeBancoAmazonia::ConvenioExigido() const {
    const QString& convenio = Cedente().Convenio;
    if (convenio.isEmpty())
        throw qelt::Exception(u"Banco da Amazonia requer que o número do convênio seja informado."_s);
    return convenio;
}

int TVizeBancoAmazonia::CalcularTamMaximoNossoNumero(const QString& Carteira, const QString&,
                                                     const QString&) {
    const QString convenio = ConvenioExigido();
    int largura = Carteira == u"001" ? 20 : 10;
    if (convenio.trimmed().size() <= 4 && largura != 20) largura = 16;
    return largura;
}

QString TVizeBancoAmazonia::NossoNumeroFormatado(TVizeTitulo* ATitulo) {
    const QString nosso = ATitulo->NossoNumero();
    const int largura = CalcularTamMaximoNossoNumero(ATitulo->Carteira(), nosso);
    return ATitulo->Carteira() == u"001" ? PadRight(nosso, largura, u' ') : PadLeft(nosso, largura, u'0');
}

QString TVizeBancoAmazonia::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString digitos = OnlyNumber(ATitulo->NossoNumero());
    const QString d = ATitulo->Carteira() == u"001" ? PadRight(digitos, fpTamanhoMaximoNossoNum, u' ')
                                                    : PadLeft(digitos, fpTamanhoMaximoNossoNum, u'0');
    // Only the first eleven positions count; a blank or a position past the end counts 0.
    static const int kPesos[11] = {7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    int soma = 0;
    for (int i = 0; i < 11 && i < d.size(); ++i) {
        const int digito = d[i].digitValue();
        if (digito > 0) soma += digito * kPesos[i];
    }
    const int resto = soma % 11;
    return resto == 0 ? u"0"_s : resto == 1 ? u"X"_s : QString::number(11 - resto);
}

QString TVizeBancoAmazonia::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    const QString formatado = NossoNumeroFormatado(ATitulo);
    if (Cedente().Convenio.size() == 4 && ATitulo->Carteira() != u"001")
        return formatado + u'.' + CalcularDigitoVerificador(ATitulo);
    return formatado;
}

QString TVizeBancoAmazonia::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u" / "_s + QString::number(StrToInt64Def(c.Conta(), 0)) +
           u'-' + c.ContaDigito;
}

QString TVizeBancoAmazonia::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    const QString inicio = u"0039"_s + PadLeft(FatorVencimentoCodigoBarras(ATitulo->Vencimento()), 4, u'0') +
                           CampoValor(ATitulo->ValorDocumento(), 10);
    const QString digitos = OnlyNumber(ATitulo->NossoNumero());
    QString campoLivre;
    if (ATitulo->Carteira() == u"001") {
        campoLivre = c.Agencia() + c.AgenciaDigito + PadLeft(digitos.right(7), 7, u'0') +
                     DataCNAB(ATitulo->Vencimento(), u"ddmmyy"_s) + u"00000000"_s;
    } else {
        campoLivre = PadLeft(OnlyNumber(c.Agencia()), 3, u'0') +
                     PadLeft(OnlyNumber(c.AgenciaDigito), 1, u'0') +
                     PadLeft(OnlyNumber(ConvenioExigido()), 4, u'0') +
                     PadLeft(digitos, fpTamanhoMaximoNossoNum, u'0') + u'8';
    }
    const QString base = inicio + campoLivre;
    return u"0039"_s + DigitoGeralCodigoBarras(base) + base.mid(4);
}

QString TVizeBancoAmazonia::CalcularNomeArquivoRemessa() {
    const TVizeBoleto& boleto = VIZeBoleto();
    const QString pasta = boleto.DirArqRemessa;
    auto caminho = [&pasta](const QString& nome) {
        return pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
    };
    if (!boleto.NomeArqRemessa.isEmpty()) return caminho(boleto.NomeArqRemessa);
    const QString raiz = caminho(u"VAN_AMZ"_s + FormatarData(AgoraBoleto().date(), u"yyyymmdd"_s) +
                                 PadLeft(Cedente().CodigoCedente, 10, u'0') +
                                 (boleto.LayoutRemessa == c400 ? u"_CNAB400REM"_s : u"_CNAB240REM"_s));
    QString candidato = raiz + u".001"_s;
    for (int n = 2; QFileInfo::exists(candidato) && n <= 999; ++n)
        candidato = raiz + u'.' + CampoZ(n, 3);
    return candidato;
}

void TVizeBancoAmazonia::GerarRegistroHeader400(int, QStringList&) {
    throw qelt::Exception(kCNAB400NaoImplementado);
}

void TVizeBancoAmazonia::GerarRegistroTransacao400(TVizeTitulo*, QStringList&) {
    throw qelt::Exception(kCNAB400NaoImplementado);
}

void TVizeBancoAmazonia::GerarRegistroTrailler400(QStringList&) {
    throw qelt::Exception(kCNAB400NaoImplementado);
}

} // namespace qelt::collection

// Banco Inter: identity, nosso número (modulo 10), bar code, printed fields, file name and
// code tables.
#include "collection/banks/inter/BancoInter.h"
#include "collection/TextosDados.h"
#include "collection/banks/itau/BancoItau.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

#include <QDir>
#include <map>
#include <mutex>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoInter, cobBancoInter);

TVizeBancoInter::TVizeBancoInter(TVizeBanco* AOwner) : TVizeBancoInterBS2(AOwner, u"inter") {}

QString TVizeBancoInter::GetLocalPagamento() {
    return u"Pagavel em qualquer banco até o vencimento."_s;
}

int TVizeBancoInter::CalcularTamMaximoNossoNumero(const QString& Carteira, const QString&, const QString&) {
    fpTamanhoMaximoNossoNum = Carteira.trimmed() == u"112" ? 11 : 10;
    return fpTamanhoMaximoNossoNum;
}

QString TVizeBancoInter::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString nosso = ATitulo->NossoNumero(); // sets the size of this title's carteira
    fpModulo.CalculoPadrao();
    fpModulo.FormulaDigito = frModulo10;
    fpModulo.MultiplicadorInicial = 1;
    fpModulo.MultiplicadorFinal = 2;
    fpModulo.MultiplicadorAtual = 2;
    fpModulo.Documento = Cedente().Agencia() + ATitulo->Carteira() + CampoN(nosso, fpTamanhoMaximoNossoNum);
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal);
}

QString TVizeBancoInter::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    const QString guardado = ATitulo->NossoNumero(); // sets the size of this title's carteira
    const QString nosso = CampoN(guardado, fpTamanhoMaximoNossoNum);
    const bool carteira112 = ATitulo->Carteira().trimmed() == u"112";
    const TVizeCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + ATitulo->Carteira() + u'/' + nosso.left(10) + u'-' +
           (carteira112 ? nosso.mid(10, 1) : CalcularDigitoVerificador(ATitulo));
}

QString TVizeBancoInter::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + c.Conta();
}

QString TVizeBancoInter::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    if (StrToInt64Def(ATitulo->NossoNumero(), 0) == 0)
        throw qelt::Exception(u"Banco "_s + fpNome + u" Nosso Número não Informado"_s);
    // Only carteira 112 carries an 11-digit nosso número; any other would give a short code.
    if (ATitulo->Carteira().trimmed() != u"112")
        throw qelt::Exception(u"Banco "_s + fpNome +
                              u": código de barras disponível apenas para a carteira 112 "_s +
                              u"(carteira informada: "_s + ATitulo->Carteira() + u")"_s);
    const QString nosso = ATitulo->NossoNumero(); // sets the size of this title's carteira
    const QString campoLivre = Cedente().Agencia() + ATitulo->Carteira() +
                               CampoN(Cedente().CodigoCedente, 7) + CampoN(nosso, fpTamanhoMaximoNossoNum);
    if (campoLivre.size() != 25 || OnlyNumber(campoLivre).size() != 25)
        throw qelt::Exception(u"Banco "_s + fpNome +
                              u": agência de 4 dígitos e código do beneficiário numérico são necessários "_s +
                              u"para o código de barras"_s);
    const QString codigo = CampoZ(fpNumero, 3) + u'9' + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

QString TVizeBancoInter::CalcularNomeArquivoRemessa() {
    TVizeBoleto& boleto = VIZeBoleto();
    boleto.NomeArqRemessa = u"CI400_001_"_s + CampoZ(boleto.NumeroArquivo, 7) + u".rem"_s;
    return boleto.DirArqRemessa.isEmpty() ? boleto.NomeArqRemessa
                                          : QDir(boleto.DirArqRemessa).filePath(boleto.NomeArqRemessa);
}

const TTabelaOcorrencias* TVizeBancoInterBS2::TabelaOcorrencias() const {
    static std::mutex guarda;
    static std::map<QString, TTabelaOcorrencias> lidas;
    const std::lock_guard trava(guarda);
    const QString& pasta = fpPasta;
    auto it = lidas.find(pasta);
    if (it == lidas.end()) {
        auto paraCodigo = TextosDados::Como<TOcorrenciaCodigo>(pasta, u"ParaCodigo");
        const std::vector<TOcorrenciaCodigo>& itau = TVizeBancoItau::CodigosOcorrencia400();
        paraCodigo.insert(paraCodigo.end(), itau.begin(), itau.end());
        it = lidas
                 .emplace(pasta,
                          TTabelaOcorrencias::DeLinhas(
                              std::move(paraCodigo), TextosDados::Como<TOcorrenciaCodigo>(pasta, u"ParaTipo"),
                              TextosDados::Textos(pasta, u"Descricoes"), 2, toTipoOcorrenciaNenhum))
                 .first;
    }
    return &it->second;
}

QString TVizeBancoInterBS2::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const QString texto = TextosDados::Motivos(u"inter", u"Motivos").Texto(TipoOcorrencia, CodMotivo);
    if (!texto.isEmpty()) return texto;
    // A longer code keeps its first two digits.
    return CampoZ(CodMotivo, 2).left(2) + QStringLiteral(" - Outros Motivos");
}

// Refused also when the bank's layout is called directly, not only through the declared variants.
QString TVizeBancoInterBS2::GerarRegistroHeader240(int) {
    throw qelt::Exception(u"Não permitido para o layout deste banco."_s);
}

void TVizeBancoInterBS2::LerRetorno240(QStringList&) {
    throw qelt::Exception(u"Não permitido para o layout deste banco."_s);
}

} // namespace qelt::collection

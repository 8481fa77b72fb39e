// CrediSIS: identity, nosso número and its digit, printed fields, bar code and the code
// tables of both layouts.
#include "collection/banks/credisis/BancoCredisis.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoCredisis, cobCrediSIS);

namespace {

// CNAB 240 words the FEBRABAN codes of Banco do Brasil's layout.
const TTabelaOcorrencias& OcorrenciasCredisis(bool cnab240) {
    return cnab240
               ? TextosDados::Ocorrencias(u"febraban", u"CodigosBancoBrasil240", u"credisis:Ocorrencias240")
               : TextosDados::Ocorrencias(u"credisis", u"Codigos400", u"Ocorrencias400");
}

} // namespace

TVizeBancoCredisis::TVizeBancoCredisis(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"credisis") {}

bool TVizeBancoCredisis::EhCNAB240() const {
    return VIZeBoleto().LayoutRemessa == c240;
}

bool TVizeBancoCredisis::ConvenioLongo() const {
    return Cedente().Convenio.trimmed().size() >= 7;
}

QString TVizeBancoCredisis::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return DigitoModulo11(ATitulo->NossoNumero());
}

QString TVizeBancoCredisis::DigitoModulo11(const QString& ADigitos) {
    return Comum::DigitoModulo11(fpModulo, ADigitos, 9, u"1");
}

QString TVizeBancoCredisis::NossoNumeroComDigito(TVizeTitulo* ATitulo, const QString& ADigito) {
    const TVizeCedente& c = Cedente();
    const int sequencia = InteiroEstrito(OnlyNumber(ATitulo->NossoNumero()));
    return CampoZ(fpAOwner->Numero(), 3) + ADigito + CampoN(OnlyNumber(c.Agencia()), 4) +
           CampoN(OnlyNumber(c.Convenio), 6) + CampoZ(sequencia, 6);
}

QString TVizeBancoCredisis::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return NossoNumeroComDigito(ATitulo, CalcularDigitoVerificador(ATitulo));
}

// The bank's free field carries the check digit of the beneficiary's CPF/CNPJ (same modulo 11),
// not the nosso número's.
QString TVizeBancoCredisis::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const QString documento = OnlyNumber(Cedente().CNPJCPF());
    if (documento.isEmpty())
        throw EVizeBoleto(u"CrediSIS: informe o CPF/CNPJ do beneficiário para o código de barras."_s);
    const QString codigo = CampoZ(fpNumero, 3) + u'9' + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + u"00000"_s +
                           NossoNumeroComDigito(ATitulo, DigitoModulo11(documento));
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

QString TVizeBancoCredisis::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    bool ok = false;
    const int conta = c.Conta().trimmed().toInt(&ok);
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + QString::number(ok ? conta : 0) + u'-' +
           c.ContaDigito;
}

QString TVizeBancoCredisis::MontarCampoCarteira(TVizeTitulo* ATitulo) {
    const QString& modalidade = Cedente().Modalidade;
    return modalidade.isEmpty() ? ATitulo->Carteira() : ATitulo->Carteira() + u'/' + modalidade;
}

QString TVizeBancoCredisis::MontarNossoNumeroConvenio(TVizeTitulo* ATitulo) {
    const QString convenio = Cedente().Convenio;
    const QString nosso = ATitulo->NossoNumero();
    const QString& carteira = ATitulo->Carteira();
    const int maximo = CalcularTamMaximoNossoNumero(carteira, nosso);
    const qsizetype tamanho = convenio.size();
    if ((carteira == u"16" || carteira == u"18") && tamanho == 6 && maximo == 17) return CampoN(nosso, 17);
    if (tamanho <= 4) return CampoN(convenio, 4) + PadLeft(nosso, 7, u'0');
    // The record has 11 places for both: a longer nosso número keeps its last five digits.
    if (tamanho <= 6) return CampoN(convenio, 6) + (nosso.size() > 5 ? nosso.right(5) : CampoN(nosso, 5));
    if (tamanho == 7) return CampoN(convenio, 7) + nosso.right(10);
    return nosso;
}

QString TVizeBancoCredisis::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasCredisis(EhCNAB240()).TextoDoCodigo(TipoOcorrenciaToCod(TipoOcorrencia).toInt());
}

TVizeTipoOcorrencia TVizeBancoCredisis::CodOcorrenciaToTipo(int CodOcorrencia) {
    const TTabelaOcorrencias& tabela = OcorrenciasCredisis(EhCNAB240());
    for (int i = 0; i < TipoOcorrenciaCount; ++i) {
        const auto tipo = TVizeTipoOcorrencia(i);
        if (tipo == toRetornoRegistroRecusado && !EhCNAB240()) continue; // the extra row maps one way
        const QString codigo = tabela.Codigo(tipo);
        if (codigo.toInt() == CodOcorrencia && !(codigo == u"02" && tipo != toRetornoRegistroConfirmado))
            return tipo;
    }
    return toRetornoOutrasOcorrencias;
}

QString TVizeBancoCredisis::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    if (!EhCNAB240() && TipoOcorrencia == toRetornoRegistroRecusado) return u"03"_s;
    return OcorrenciasCredisis(EhCNAB240()).Codigo(TipoOcorrencia);
}

} // namespace qelt::collection

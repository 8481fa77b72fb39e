// Banco da Amazônia returns on the engine's readers: CNAB 240 (segments T and U) and
// CNAB 400 in its two convênio forms.
#include "collection/banks/amazonia/BancoAmazonia.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {} // namespace

TLeitura240 TVizeBancoAmazonia::LeituraAmazonia240() {
    TLeitura240 l;
    l.carteira = {58, 1};
    l.caracTitulo = {};
    l.motivoZeroConta = true;
    l.segmentosU = u"U"_s;
    l.tamanhoNossoNumero = 20;
    return l;
}

namespace {

TLeitura400 LeituraAmazonia400(bool convenio7) {
    TLeitura400 l;
    l.variante = convenio7 ? 7 : 6;
    l.tiposDetalhe = convenio7 ? u"71"_s : u"1"_s;
    l.seuNumero = {convenio7 ? 39 : 38, 25};
    l.valorPago = {};
    l.valorDespesaCobranca = {182, 7};
    l.carteira = {107, 2};
    l.liquidacaoBanco = {};
    l.liquidacaoAgencia = {};
    l.dataCredito = {176, 6};
    l.tamanhoNossoNumero = convenio7 ? 20 : 11;
    return l;
}

void AdicionarMotivoAmazonia(TVizeTitulo& titulo, const QString& codigo, const QString& descricao) {
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao);
}

} // namespace

void TVizeBancoAmazonia::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString nome = Copy(header, 73, 30).trimmed();
    const QString documento = OnlyNumber(Copy(header, 19, 14));
    QString codigo = Copy(header, 33, 20);
    while (codigo.size() > 1 && codigo.startsWith(u'0'))
        codigo.remove(0, 1);
    codigo = codigo.trimmed();

    if (!boleto.LeCedenteRetorno && documento != OnlyNumber(c.CNPJCPF()))
        throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        c.Convenio = codigo;
        c.SetAgencia(Copy(header, 53, 5).trimmed());
        c.AgenciaDigito = Copy(header, 58, 1).trimmed();
        c.SetConta(Copy(header, 59, 12).trimmed());
        c.ContaDigito = Copy(header, 71, 1).trimmed();
    }
    c.SetTipoInscricao(StrToIntDef(CopyView(header, 18, 1), 0) == 1 ? pFisica : pJuridica);
}

QStringView TVizeBancoAmazonia::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return CopyView(ALinha, Cedente().Convenio.size() == 6 ? 44 : 38, fpTamanhoMaximoNossoNum);
}

void TVizeBancoAmazonia::LerRetorno400(QStringList& ARetorno) {
    if (Cedente().Convenio.trimmed().size() < 7)
        LerRetorno400Convenio6(ARetorno);
    else
        LerRetorno400Convenio7(ARetorno);
}

void TVizeBancoAmazonia::LerRetorno400Convenio6(QStringList& ARetorno) {
    LerRetorno400Com(ARetorno, LeituraAmazonia400(false));
}

void TVizeBancoAmazonia::LerRetorno400Convenio7(QStringList& ARetorno) {
    LerRetorno400Com(ARetorno, LeituraAmazonia400(true));
}

void TVizeBancoAmazonia::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString nome = Copy(header, 47, 30).trimmed();
    const QString agencia = Copy(header, 27, 4).trimmed();
    const QString agenciaDigito = Copy(header, 31, 1);
    const QString conta = Copy(header, 32, 8).trimmed();
    const QString contaDigito = Copy(header, 40, 1);
    const QString codigo = leitura.variante == 7 ? Copy(header, 150, 7) : Copy(header, 41, 6);
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 101, 7), 0);
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));

    ValidarDadosRetorno(agencia, conta);
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetAgencia(agencia);
        c.AgenciaDigito = agenciaDigito;
        c.SetConta(conta);
        c.ContaDigito = contaDigito;
        c.CodigoCedente = codigo;
        c.Convenio = codigo;
    }
}

QStringView TVizeBancoAmazonia::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                      const TLeitura400& leitura) {
    return leitura.variante == 7 ? CopyView(ALinha, 71, 10) : CopyView(ALinha, 63, 11);
}

void TVizeBancoAmazonia::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400& leitura) {
    TVizeTitulo& t = *ATitulo;
    const bool convenio7 = leitura.variante == 7;
    const int codigo = StrToIntDef(CopyView(ALinha, 109, 2), 0);
    if ((codigo >= 5 && codigo <= 8) || codigo == 15 || codigo == 46) {
        t.CodigoLiquidacao = convenio7 ? Copy(ALinha, 109, 2) : QString::number(codigo);
        t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo);
    }
    if (codigo >= 2 && codigo <= 10) {
        const QString motivo = convenio7 ? Copy(ALinha, 87, 2) : Copy(ALinha, 81, 2);
        const int numero = convenio7 ? StrToIntDef(motivo, 0) : InteiroEstrito(motivo);
        AdicionarMotivoAmazonia(t, motivo, CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, numero));
    }
}

} // namespace qelt::collection

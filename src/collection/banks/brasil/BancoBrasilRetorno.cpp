// Banco do Brasil return files on the engine's readers: CNAB 240 (segments T and U) and
// CNAB 400 (convênio of up to 6 digits, detail "1"; 7-digit convênio, detail "7").
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/CampoRetorno.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/brasil/BancoBrasil.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

void AdicionarMotivoBB(TVizeTitulo& titulo, const QString& codigo, const QString& descricao) {
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao);
}

TLeitura400 LeituraBB400(bool convenio7) {
    TLeitura400 l;
    l.variante = convenio7 ? 7 : 6;
    l.tiposDetalhe = convenio7 ? u"17"_s : u"1"_s;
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

} // namespace

TLeitura240 TVizeBancoBrasil::LeituraBB240() {
    TLeitura240 l;
    l.carteira = {58, 1};
    l.caracTitulo = {};
    l.motivoZeroConta = true;
    l.codigoLiquidacao = {16, 2};
    l.valorPago = {78, 15};
    l.valorRecebido = {93, 15};
    l.segmentosU = u"U"_s;
    l.tamanhoNossoNumero = 20;
    return l;
}

QStringView TVizeBancoBrasil::LerNossoNumeroRetorno240(const QString& Convenio, const QString&,
                                                       const QString& ALinha) {
    const qsizetype tamanho = Convenio.trimmed().size();
    if (tamanho == 6 && CopyView(ALinha, 38, 20).trimmed().size() == 17) return CopyView(ALinha, 38, 17);
    if (tamanho <= 4) return CopyView(ALinha, 42, 7);
    if (tamanho <= 6) return CopyView(ALinha, 44, 5);
    if (tamanho == 7) return CopyView(ALinha, 45, 10);
    return CopyView(ALinha, 38, 20);
}

QStringView TVizeBancoBrasil::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) {
    return LerNossoNumeroRetorno240(Cedente().Convenio, ATitulo->Carteira(), ALinha);
}

// "A1" to "A9" are the bank's alphanumeric motives, filed as 101 to 109.
int TVizeBancoBrasil::NumeroMotivoRetorno(const QString& motivo) {
    if (motivo.size() == 2 && motivo[0] == u'A' && motivo[1] >= u'1' && motivo[1] <= u'9')
        return 100 + motivo[1].digitValue();
    return StrToIntDef(motivo, 0);
}

void TVizeBancoBrasil::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString nome = Copy(header, 73, 30).trimmed();
    const bool pessoaFisica = Copy(header, 18, 1) == u"1";
    const QString documento =
        pessoaFisica ? OnlyNumber(Copy(header, 22, 11)) : OnlyNumber(Copy(header, 19, 14));
    QString convenio = Copy(header, 33, 9).trimmed();
    while (convenio.startsWith(u'0'))
        convenio.remove(0, 1);

    ValidarDadosRetorno(QString(), QString(), documento);
    if (boleto.LeCedenteRetorno) {
        cedente.SetTipoInscricao(pessoaFisica ? pFisica : pJuridica);
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.Convenio = convenio;
        cedente.SetAgencia(Copy(header, 53, 5).trimmed());
        cedente.AgenciaDigito = Copy(header, 58, 1).trimmed();
        cedente.SetConta(Copy(header, 59, 12).trimmed());
        cedente.ContaDigito = Copy(header, 71, 1).trimmed();
    }
}

void TVizeBancoBrasil::LerRetorno240(QStringList& ARetorno) {
    // A CNAB 240 return states the 17-digit nosso número whatever the carteira.
    struct TLendo {
        bool& lendo;
        ~TLendo() { lendo = false; }
    } lendo{fLendoRetorno240};
    fLendoRetorno240 = true;
    TVizeBancoClass::LerRetorno240(ARetorno);
}

void TVizeBancoBrasil::LerRetorno400(QStringList& ARetorno) {
    const QString header = ARetorno.value(0);
    TVizeCedente& cedente = Cedente();
    if (VIZeBoleto().LeCedenteRetorno) {
        const QString convenio6 = Copy(header, 41, 6).trimmed();
        cedente.Convenio = StrToInt64Def(convenio6, 0) != 0 ? convenio6 : Copy(header, 150, 7);
    }
    if (cedente.Convenio.trimmed().size() < 7)
        LerRetorno400Convenio6(ARetorno);
    else
        LerRetorno400Convenio7(ARetorno);
}

void TVizeBancoBrasil::LerRetorno400Convenio6(QStringList& ARetorno) {
    LerRetorno400Com(ARetorno, LeituraBB400(false));
}

void TVizeBancoBrasil::LerRetorno400Convenio7(QStringList& ARetorno) {
    LerRetorno400Com(ARetorno, LeituraBB400(true));
}

void TVizeBancoBrasil::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const bool convenio7 = leitura.variante == 7;
    const QString& header = ARetorno[0];
    const QString nome = Copy(header, 47, 30).trimmed();
    const QString agencia = Copy(header, 27, 4).trimmed();
    const QString conta = Copy(header, 32, 8).trimmed();
    const QString agenciaDigito = Copy(header, 31, 1);
    const QString contaDigito = Copy(header, 40, 1);
    const QString convenio = convenio7 ? Copy(header, 150, 7) : Copy(header, 41, 6);
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 101, 7), 0);
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));

    ValidarDadosRetorno(agencia, conta);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = agenciaDigito;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
        cedente.CodigoCedente = convenio;
        cedente.Convenio = convenio;
    }
}

QStringView TVizeBancoBrasil::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                    const TLeitura400& leitura) {
    if (leitura.variante == 7) return CopyView(ALinha, 71, 10);
    const int maximo = CalcularTamMaximoNossoNumero(ATitulo->Carteira());
    return maximo == 11  ? CopyView(ALinha, 63, 11)
           : maximo == 7 ? CopyView(ALinha, 67, 7)
                         : CopyView(ALinha, 69, 5);
}

void TVizeBancoBrasil::LerDetalheRetorno400(const QString& linha, TVizeTitulo* ATitulo,
                                            const TLeitura400& leitura) {
    TVizeTitulo& t = *ATitulo;
    const bool convenio7 = leitura.variante == 7;
    const int lido = NumeroDoisDigitos(linha, 109);
    const int codigo = lido >= 0 ? lido : StrToIntDef(CopyView(linha, 109, 2), 0);
    const TVizeTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
    const auto codigoDe = [&](int pos) { return CopyView(linha, pos, 2).toString(); };
    if ((codigo >= 5 && codigo <= 8) || codigo == 15 || codigo == 46) {
        t.CodigoLiquidacao = convenio7 ? codigoDe(109) : QString::number(codigo);
        t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(tipo);
    }
    if (convenio7) {
        if ((codigo >= 2 && codigo <= 10) || codigo == 85 || codigo == 86) {
            const QString motivo = codigoDe(87);
            const int digitos = NumeroDoisDigitos(linha, 87);
            const int numero = digitos >= 0 ? digitos : StrToIntDef(motivo, 0);
            AdicionarMotivoBB(t, motivo, CodMotivoRejeicaoToDescricao(tipo, numero));
        }
        if (!linha.isEmpty() && linha[0] == u'7') {
            const QChar carac = linha.size() >= 81 ? linha[80] : QChar();
            t.CaracTitulo = carac == u'2'   ? tcVinculada
                            : carac == u'4' ? tcDescontada
                            : carac == u'7' ? tcDiretaEspecial
                            : carac == u'8' ? tcVendor
                                            : tcSimples;
        }
    } else if ((codigo >= 2 && codigo <= 10) || codigo >= 85) {
        const QString motivo = codigoDe(81);
        const int digitos = NumeroDoisDigitos(linha, 81);
        const int numero = digitos >= 0 ? digitos : InteiroEstrito(motivo);
        AdicionarMotivoBB(t, motivo, CodMotivoRejeicaoToDescricao(tipo, numero));
    }
}

} // namespace qelt::collection

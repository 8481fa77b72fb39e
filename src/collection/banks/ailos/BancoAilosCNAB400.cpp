// Ailos CNAB 400: header, detail "7" with its optional fine record "5", trailer, and the
// reader's hooks.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesBase.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/ailos/BancoAilos.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString MovimentoAilos400(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"ailos", u"MovimentoAilos400", tipo, u"01");
}

QString EspecieAilos400(const QString& especie) {
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
                     {"LC", "08"}, {"DS", "12"}, {"ND", "13"}};
    for (const auto& e : kEspecies)
        if (especie == QLatin1StringView(e.sigla)) return QString::fromLatin1(e.codigo);
    return u"00"_s;
}

// Lenient: 0 when the digits of the text do not make a number.
qint64 NumeroAilos400(const QString& texto) {
    return StrToInt64Def(OnlyNumber(texto), 0);
}

} // namespace

void TVizeBancoAilos::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(DescricoesDados::Registro(u"ailos", u"Header400"));
    registro << NumeroAilos400(c.Agencia()) << c.AgenciaDigito << NumeroAilos400(c.Conta()) << c.ContaDigito
             << c.Nome << CampoZ(fpNumero, 3) + fpNome << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s)
             << NumeroRemessa << NumeroAilos400(c.Convenio);
    ARemessa.append(registro.TextoMaiusculo());
}

void TVizeBancoAilos::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const qsizetype linhas = aRemessa.size();

    const QString movimento = MovimentoAilos400(t.OcorrenciaOriginal.Tipo);
    QString instrucao = u"00"_s;
    QString diasProtesto = u"  "_s;
    if ((movimento == u"01" || movimento == u"09") && t.DataProtesto().isValid() &&
        t.DataProtesto() > t.Vencimento()) {
        instrucao = u"06"_s;
        diasProtesto = CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
    } else if (movimento == u"02") {
        instrucao = u"44"_s;
    }

    QString caracteristica = CampoB(5);
    const int carteira = InteiroEstrito(t.Carteira());
    if (carteira == 11 || carteira == 17) {
        if (t.CaracTitulo == tcVinculada)
            caracteristica = u"02VIN"_s;
        else if (t.CaracTitulo == tcDescontada)
            caracteristica = u"04DSC"_s;
        else if (t.CaracTitulo == tcVendor)
            caracteristica = u"08VDR"_s;
    }
    bool modalidadeOk = false;
    const qint64 modalidade = c.Modalidade.trimmed().toLongLong(&modalidadeOk);
    const QString tipoPagador = s.Pessoa == pFisica ? u"01"_s : s.Pessoa == pJuridica ? u"02"_s : u"00"_s;

    TRegistroCNAB detalhe(DescricoesDados::Registro(u"ailos", u"Detalhe400"));
    detalhe << (c.TipoInscricao() == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(c.CNPJCPF())
            << NumeroAilos400(c.Agencia()) << c.AgenciaDigito << NumeroAilos400(c.Conta()) << c.ContaDigito
            << OnlyNumber(c.Convenio) << t.SeuNumero << MontarNossoNumeroComConta(ATitulo)
            << (modalidadeOk ? modalidade : 0) << caracteristica << t.Carteira() << movimento
            << t.NumeroDocumento << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s)
            << CampoValorCurto(t.ValorDocumento(), 13) << EspecieAilos400(t.EspecieDoc)
            << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s)
            << instrucao << CampoValorCurto(t.ValorMoraJuros, 13) << CampoValorCurto(t.ValorDesconto, 13)
            << CampoValorCurto(t.ValorAbatimento, 13) << tipoPagador << OnlyNumber(s.CNPJCPF) << s.NomeSacado
            << s.Logradouro.trimmed() + u", "_s + s.Numero.trimmed() << s.Bairro.trimmed()
            << OnlyNumber(s.CEP) << s.Cidade.trimmed() << s.UF << t.Mensagem.value(0) << diasProtesto
            << qint64(linhas + 1);
    aRemessa.append(detalhe.TextoMaiusculo());

    if (t.PercentualMulta > 0) {
        TRegistroCNAB multa(DescricoesDados::Registro(u"ailos", u"Multa400"));
        multa << DataCNABCurta(t.DataMoraJuros, u"ddmmyy"_s) << CampoValorCurto(t.PercentualMulta, 12)
              << qint64(linhas + 2);
        aRemessa.append(multa.TextoMaiusculo());
    }
}

void TVizeBancoAilos::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesBase::Trailer400());
    registro << qint64(ARemessa.size() + 1);
    ARemessa.append(registro.Texto());
}

void TVizeBancoAilos::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString nome = Copy(header, 47, 30).trimmed();
    const QString agencia = Copy(header, 27, 4).trimmed();
    const QString digitoAgencia = Copy(header, 31, 1);
    const QString conta = Copy(header, 32, 8).trimmed();
    const QString digitoConta = Copy(header, 40, 1);
    const QString codigo = Copy(header, 41, 6);
    boleto.NumeroArquivo = StrToIntDef(codigo, 0);
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));

    ValidarDadosRetorno(agencia, conta);
    // The file names the beneficiary it belongs to: its data is taken in every case.
    c.Nome = nome;
    c.SetAgencia(agencia);
    c.AgenciaDigito = digitoAgencia;
    c.SetConta(conta);
    c.ContaDigito = digitoConta;
    c.CodigoCedente = codigo;
}

QStringView TVizeBancoAilos::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*, const TLeitura400&) {
    return CopyView(ALinha, 64, 17);
}

void TVizeBancoAilos::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    const int codigo = StrToIntDef(CopyView(ALinha, 109, 2), 0);
    const QString motivo = Copy(ALinha, 87, 2);
    // A blank motive is no motive; anything else must be a number.
    if (codigo >= 2 && codigo <= 10 && !motivo.trimmed().isEmpty()) {
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, InteiroEstrito(motivo)));
    }
    static const int kLiquidacoes[] = {5, 6, 7, 8, 15, 46};
    if (std::find(std::begin(kLiquidacoes), std::end(kLiquidacoes), codigo) != std::end(kLiquidacoes)) {
        t.CodigoLiquidacao = Copy(ALinha, 109, 2);
        t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo);
    }
}

} // namespace qelt::collection

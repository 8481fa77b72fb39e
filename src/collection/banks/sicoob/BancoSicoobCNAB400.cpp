// Sicoob CNAB 400: header, detail and the return reader on the engine's CNAB 400 loop.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/sicoob/BancoSicoob.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString ComandoSicoob400(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"sicoob", u"kComandosSicoob400", tipo, u"01");
}

QString EspecieSicoob400(const QString& especieDoc) {
    const QString especie = especieDoc.trimmed();
    for (const TCodigoTexto& e : TextosDados::Textos(u"sicoob", u"Especies400"))
        if (especie == QLatin1StringView(e.texto)) return CampoZ(e.codigo, 2);
    return especie;
}

QString MensagemSicoob400(const QStringList& mensagem) {
    QString texto;
    for (const QString& linha : mensagem)
        texto += linha.trimmed();
    return texto.left(40).trimmed();
}

} // namespace

bool TVizeBancoSicoob::LeNossoNumeroCompleto() const {
    return VIZeBoleto().LerNossoNumeroCompleto || fpLayoutVersaoArquivo == 810;
}

void TVizeBancoSicoob::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(DescricoesDados::Registro(u"sicoob", u"Header400"));
    registro << u"COBRANÇA"_s << OnlyNumber(c.Agencia()) << c.AgenciaDigito << c.CodigoCedente.trimmed()
             << c.Nome << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s) << NumeroRemessa;
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoSicoob::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    if (t.Carteira().isEmpty()) throw qelt::Exception(u"Carteira Inválida.\r\n"_s);
    const QString digito = CalcularDigitoVerificador(ATitulo);
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString agencia = OnlyNumber(c.Agencia());
    const QString inscricaoSacado =
        s.Pessoa == pFisica ? u"01"_s : (s.Pessoa == pJuridica ? u"02"_s : u"99"_s);

    TRegistroCNAB registro(DescricoesDados::Registro(u"sicoob", u"Detalhe400"));
    registro << (c.TipoInscricao() == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(c.CNPJCPF()) << agencia
             << c.AgenciaDigito << OnlyNumber(c.Conta()).right(8) << c.ContaDigito << t.SeuNumero.trimmed()
             << t.NossoNumero() + digito << qMax(t.Parcela(), 1)
             << (c.ResponEmissao == tbCliEmite ? u"2"_s : u"1"_s) << c.Modalidade.trimmed()
             << ComandoSicoob400(t.OcorrenciaOriginal.Tipo) << t.NumeroDocumento.trimmed()
             << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
             << fpNumero << agencia << c.AgenciaDigito << EspecieSicoob400(t.EspecieDoc)
             << (t.Aceite == atSim ? u"1"_s : u"0"_s) << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s)
             << t.Instrucao1.trimmed() << t.Instrucao2.trimmed() << CampoValorCurto(t.ValorMoraJuros, 6, 4)
             << CampoValorCurto(t.PercentualMulta, 6, 4) << (t.CarteiraEnvio == tceCedente ? u"2"_s : u"1"_s)
             << (t.DataDesconto.isValid() ? DataCNAB(t.DataDesconto, u"ddmmyy"_s) : u"000000"_s)
             << CampoValorCurto(t.ValorDesconto, 13) << inscricaoSacado << OnlyNumber(s.CNPJCPF)
             << s.NomeSacado << s.Logradouro + u' ' + s.Numero << s.Bairro << OnlyNumber(s.CEP) << s.Cidade
             << s.UF << MensagemSicoob400(t.Mensagem) << t.DiasDeProtesto() << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));
}

// ---------------------------------------------------------------------------------------
// Return

void TVizeBancoSicoob::LerRetorno400(QStringList& ARetorno) {
    const QString header = ARetorno.value(0);
    if (!header.startsWith(u"02RETORNO"_s))
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
    // The file is recognised by its first characters, not by the bank number.
    struct TNumeroLido {
        int& numero;
        ~TNumeroLido() { numero = -1; }
    } numeroLido{fNumeroArquivoLido};
    fNumeroArquivoLido = StrToIntDef(CopyView(header, 77, 3), -1);

    TLeitura400 l;
    l.valorPago = {};
    l.valorDespesaCobranca = {182, 7};
    l.carteira = {107, 2};
    l.liquidacaoBanco = {};
    l.liquidacaoAgencia = {};
    l.dataCredito = {176, 6};
    TVersaoLeitura versao(*this, LeNossoNumeroCompleto());
    LerRetorno400Com(ARetorno, l);
}

int TVizeBancoSicoob::NumeroBancoRetorno() const {
    return fNumeroArquivoLido >= 0 ? fNumeroArquivoLido : fpNumero;
}

void TVizeBancoSicoob::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    const QString& header = ARetorno[0];
    const QString detalhe = ARetorno.value(1);
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 101, 7), 0);
    boleto.DataCreditoLanc = DataDDMMYY(Copy(detalhe, 111, 6));
    if (boleto.LeCedenteRetorno) {
        TVizeCedente& c = Cedente();
        c.CodigoCedente = Copy(header, 32, 8).trimmed();
        c.Nome = Copy(header, 47, 30).trimmed();
        c.SetTipoInscricao(StrToIntDef(CopyView(detalhe, 2, 2), 0) == 11 ? pFisica : pJuridica);
        c.SetCNPJCPF(Copy(detalhe, 4, 14).trimmed());
        c.SetAgencia(Copy(detalhe, 18, 4).trimmed());
        c.AgenciaDigito = Copy(detalhe, 22, 1).trimmed();
        c.SetConta(Copy(detalhe, 23, 8).trimmed());
        c.ContaDigito = Copy(detalhe, 31, 1).trimmed();
    }
}

QStringView TVizeBancoSicoob::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*, const TLeitura400&) {
    return CopyView(ALinha, 67, fpLayoutVersaoArquivo == 810 ? 8 : 7);
}

// This layout's CNAB 400 return carries no motives.
void TVizeBancoSicoob::LerDetalheRetorno400(const QString&, TVizeTitulo*, const TLeitura400&) {}

} // namespace qelt::collection

// Sicoob CNAB 400: header, detail and the return reader on the engine's CNAB 400 loop.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/sicoob/BancoSicoob.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Writes the CNAB 400 header and one detail per title into the remittance list, and prepares the
// reading of returns in both CNAB layouts. Reading depends on two temporary states, the layout
// version, which sets the width of the nosso número, and the bank number found in the file. Scope
// guards set both back when the reading ends, also when it ends in an exception. LerRetorno400
// sets them and then hands over to the engine's loop, which works with the overrides below.
QScopeGuard<std::function<void()>> TVizeBancoSicoob::VersaoDeLeitura() {
    // exchange stores the reading version and returns the old one in a single step. 810 stays 810,
    // while 81 and -81 both read as 81; LerNossoNumeroCompleto forces 810 whatever the
    // configuration.
    const int anterior =
        std::exchange(fpLayoutVersaoArquivo,
                      VIZeBoleto().LerNossoNumeroCompleto || fpLayoutVersaoArquivo == 810 ? 810 : 81);
    // The guard holds a bare this, so it must not outlive the bank object.
    return QScopeGuard<std::function<void()>>([this, anterior] { fpLayoutVersaoArquivo = anterior; });
}

void TVizeBancoSicoob::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    TRegistroCNAB registro(RegistroDaPasta(u"Header400"), Fontes());
    registro.Campo(u"cedente.codigo", Cedente().CodigoCedente.trimmed())
        .Data(u"arquivo.data", AgoraBoleto().date())
        .Campo(u"remessa.numero", NumeroRemessa);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

// Appends one detail line. Unlike the CNAB 240 writer it leaves the title unchanged, replacing
// missing values only in the record.
void TVizeBancoSicoob::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    // Checked first, so a refused title adds nothing to the list.
    if (t.Carteira().isEmpty()) throw qelt::Exception(u"Carteira Inválida.\r\n"_s);
    // Empty in mode 810, in which case the number below goes out exactly as stored.
    const QString digito = CalcularDigitoVerificador(ATitulo);
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    QString mensagem;
    // Lines are trimmed and joined with nothing between them; only the first 40 characters of the
    // result reach the record.
    for (const QString& linha : t.Mensagem)
        mensagem += linha.trimmed();

    TRegistroCNAB registro(RegistroDaPasta(u"Detalhe400"), Fontes(ATitulo));
    // The sequence is the list size plus one: with only the header in the list, the first detail
    // gets 2. This holds as long as each record is one entry and the detail is appended after its
    // number is taken. The account keeps its last 8 digits, and a kind missing from Especies400 is
    // sent as the title has it.
    registro.Campo(u"cedente.tipo_inscricao", c.TipoInscricao() == pFisica ? u"01"_s : u"02"_s)
        .Campo(u"conta", OnlyNumber(c.Conta()).right(8))
        .Campo(u"titulo.seu_numero", t.SeuNumero.trimmed())
        .Campo(u"titulo.nosso_numero", t.NossoNumero() + digito)
        .Campo(u"titulo.parcela", qMax(t.Parcela(), 1))
        .Campo(u"boleto.emissao", c.ResponEmissao == tbCliEmite ? u"2"_s : u"1"_s)
        .Campo(u"cedente.modalidade", c.Modalidade.trimmed())
        .Campo(u"movimento",
               TextosDados::CodigoDoTipo(u"sicoob", u"kComandosSicoob400", t.OcorrenciaOriginal.Tipo, u"01"))
        .Campo(u"titulo.numero_documento", t.NumeroDocumento.trimmed())
        .Campo(u"cobradora.agencia", OnlyNumber(c.Agencia()))
        .Campo(u"cobradora.agencia.dv", c.AgenciaDigito)
        .Campo(u"titulo.especie", Especie(u"Especies400", t.EspecieDoc.trimmed(), t.EspecieDoc.trimmed()))
        .Campo(u"titulo.aceite", t.Aceite == atSim ? u"1"_s : u"0"_s)
        .Campo(u"instrucao.1", t.Instrucao1.trimmed())
        .Campo(u"instrucao.2", t.Instrucao2.trimmed())
        .Campo(u"juros.valor", TValorCNAB{t.ValorMoraJuros, 6, 4})
        .Campo(u"multa.valor", TValorCNAB{t.PercentualMulta, 6, 4})
        .Campo(u"boleto.distribuicao", IdentificacaoEmissaoBoleto(ATitulo))
        .Data(u"desconto.data", t.DataDesconto)
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", Juntos(s.Logradouro, u" ", s.Numero))
        .Campo(u"mensagem", mensagem.left(40).trimmed())
        .Campo(u"protesto.dias", t.DiasDeProtesto())
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoSicoob::LerRetorno400(QStringList& ARetorno) {
    const QString header = ARetorno.value(0);
    // Tested before any state is touched. An empty list gives an empty header and is refused here
    // as well.
    if (!header.startsWith(u"02RETORNO"_s))
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
    // The file is recognised by its first characters, not by the bank number.
    const auto esquecer = qScopeGuard([this] { fNumeroArquivoLido = -1; });
    // A bank field that is not a number gives -1, the same value as "no file being read", and
    // NumeroBancoRetorno then answers with fpNumero.
    fNumeroArquivoLido = StrToIntDef(Ler(header, u"RetornoHeader400", u"banco"), -1);
    // Must be in place before the loop starts, because NossoNumeroRetorno400 takes its width from
    // the version.
    const auto versao = VersaoDeLeitura();
    LerRetorno400Com(ARetorno, LeituraDaTabela400());
}

int TVizeBancoSicoob::NumeroBancoRetorno() const {
    // While a CNAB 400 return is being read this is the file's own number, so a file carrying a
    // different bank number is still read as Sicoob's. Outside that time it is the bank's usual
    // one.
    return fNumeroArquivoLido >= 0 ? fNumeroArquivoLido : fpNumero;
}

void TVizeBancoSicoob::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    const QString& header = ARetorno[0];
    // Empty when the file holds only the header; the fields taken from the detail are then read
    // from an empty line.
    const QString detalhe = ARetorno.value(1);
    auto cabecalho = [&](QStringView chave) { return Ler(header, u"RetornoHeader400", chave); };
    auto doDetalhe = [&](QStringView chave) {
        return Ler(detalhe, u"Retorno400", chave).trimmed().toString();
    };
    boleto.DataArquivo = DataDDMMYY(cabecalho(u"arquivo.data"));
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    // The first detail's occurrence date is the date of the credit.
    boleto.DataCreditoLanc = DataDDMMYY(Ler(detalhe, u"Retorno400", u"ocorrencia.data"));
    // The cedente is replaced only on request. Its code and name come from the header, and the
    // document, agency and account from the first detail.
    if (boleto.LeCedenteRetorno) {
        TVizeCedente& c = Cedente();
        c.CodigoCedente = cabecalho(u"cedente.codigo").trimmed().toString();
        c.Nome = cabecalho(u"cedente.nome").trimmed().toString();
        c.SetTipoInscricao(StrToIntDef(Ler(detalhe, u"Retorno400", u"cedente.tipo_inscricao"), 0) == 11
                               ? pFisica
                               : pJuridica);
        c.SetCNPJCPF(doDetalhe(u"cedente.documento"));
        c.SetAgencia(doDetalhe(u"agencia"));
        c.AgenciaDigito = doDetalhe(u"agencia.dv");
        c.SetConta(doDetalhe(u"conta"));
        c.ContaDigito = doDetalhe(u"conta.dv");
    }
}

QStringView TVizeBancoSicoob::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*, const TLeitura400&) {
    // Eight characters in mode 810, seven otherwise, the same rule as in the CNAB 240 return.
    return Ler(ALinha, u"Retorno400", u"titulo.nosso_numero").left(fpLayoutVersaoArquivo == 810 ? 8 : 7);
}

// This layout's CNAB 400 return carries no motives.
void TVizeBancoSicoob::LerDetalheRetorno400(const QString&, TVizeTitulo*, const TLeitura400&) {}

} // namespace qelt::collection

import velkcup.collection

TrophyGrid {
    title: qsTrId("ListCatalogueTitle")
    columns: 2
}

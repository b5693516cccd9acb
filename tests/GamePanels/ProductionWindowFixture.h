#pragma once
// The production building window of the data tree over one selected building made in the
// test. The building table's kinds of the numbers the window tells apart take this test's
// columns: a description kind (25), the market (26), the school (33), a plain description
// class (row 80, class 5) in place, and the trade, university and barracks kinds looked up
// by key appended past its end (rows 86 to 88). Every such kind's description is one short text.
#include "NewGameFixture.h"
#include "DropDownList.h"
#include "ProductionBuildingPanel.h"
#include "QDL2_WorkerDistribution.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityStock.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "QE_GUI_ListBox.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "GuiFixtures.h"
#include "TestDevice.h"

#include <windows.h>

#include <string>
#include <vector>

const int32_t CARAVAN_KIND = 86;
const int32_t UNIVERSITY_KIND = 87;
const int32_t BARRACKS_KIND = 88;
const int32_t PLAIN_DESCRIPTION_KIND = 80;

class ProductionWindowFixture : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        AddKindRows();
        InitGlobalBonusManager(&GameGlobal.Player.GlobalBonuses);
        for (int32_t p = 0; p < PROFESSION_COUNT; p++) {
            GameGlobal.Player.ProfessionCounts[p] = 0;
            *ProfessionTarget(p) = 0;
        }
        Building.BuildingType = 16;
        Building.BuildingState = BUILDING_STATE_COMPLETE;
        Building.Template = &Template;
        Building.Efficiency = 100.0f;
        GameGlobal.Player.SelectedBuilding = &Building;
        Input.Cursor = MouseCursor{};
        SavedStockServices = CityStockServicesTable;
        CityStockServicesTable.StockUnlimited = [] { return true; };
    }
    void TearDown() override
    {
        HidePanel(PRODUCTION_BUILDING_PANEL);
        GameGlobal.Player.SelectedBuilding = nullptr;
        CityStockServicesTable = SavedStockServices;
        ReleaseGlobalBonusManager(&GameGlobal.Player.GlobalBonuses);
        Input.Cursor = MouseCursor{};
        NewGameFixture::TearDown();
    }

    static void AddKindRows()
    {
        // The numbered kinds the shipped table already holds take the window's columns of
        // this test in place; the kinds past its end are appended.
        BaseTable* table = GetBaseTable(BUILDING_KIND_TABLE);
        for (int32_t row : { 25, 26, 33, PLAIN_DESCRIPTION_KIND }) {
            if (!table || row >= (int32_t)table->Rows.ElementNum() || table->Rows[(uint32_t)row]->Fields.ElementNum() < 14) {
                continue;
            }
            CContainer<BaseField>& fields = table->Rows[(uint32_t)row]->Fields;
            FormatString(fields[2]->Text, BASE_FIELD_CAPACITY, L"%s", L"BLD_QUARRY");
            FormatString(fields[3]->Text, BASE_FIELD_CAPACITY, L"%s", L"-");
            FormatString(fields[10]->Text, BASE_FIELD_CAPACITY, L"%s", row == PLAIN_DESCRIPTION_KIND ? L"5" : L"0");
            FormatString(fields[12]->Text, BASE_FIELD_CAPACITY, L"%s", row == 26 || row == 33 ? L"2" : L"0");
            FormatString(fields[13]->Text, BASE_FIELD_CAPACITY, L"%s", L"CAP_Inventory");
        }
        for (int32_t row = GetBaseRowCount(BUILDING_KIND_TABLE); row <= BARRACKS_KIND; row++) {
            const std::wstring number = std::to_wstring(row);
            std::wstring key = L"Kind" + number;
            key = row == CARAVAN_KIND ? L"CaravanTrade" : row == UNIVERSITY_KIND ? L"University"
                : row == BARRACKS_KIND ? L"Barracks" : key;
            const bool feature = row == 26 || row == 33 || row >= CARAVAN_KIND;
            const wChar* fields[24];
            for (const wChar*& f : fields) {
                f = L"0";
            }
            fields[0] = number.c_str();
            fields[1] = key.c_str();
            fields[2] = L"BLD_QUARRY";
            fields[3] = L"-";
            fields[7] = L"-";
            fields[9] = L"-";
            fields[10] = row == PLAIN_DESCRIPTION_KIND ? L"5" : L"0";
            fields[12] = feature ? L"2" : L"0";
            fields[13] = L"CAP_Inventory";
            ASSERT_EQ(row, AddBaseRow(BUILDING_KIND_TABLE, fields, 24));
        }
    }

    static CGuiPanel* Window() { return Panel(PRODUCTION_BUILDING_PANEL); }
    static CLabel* Label(const wChar* key) { return Window()->GetLabel(key); }
    static CSpriteHolder* Holder(const wChar* key) { return Window()->GetSpriteHolder(key); }
    static std::wstring Row(const wChar* family, int32_t i)
    {
        wChar name[64];
        FormatString(name, 64, family, i);
        return name;
    }
    static std::wstring LabelOf(const wChar* family, int32_t i) { return Label(Row(family, i).c_str())->GetText(); }
    static bool LabelShown(const wChar* key) { return Label(key)->Visible; }
    static bool HolderShown(const wChar* key) { return Holder(key)->Visible; }
    static CListBox* List() { return Window()->GetListBox(L"LSB_DROPDOWN_LIST"); }

    static void SetBonus(const wChar* name, float value)
    {
        const int32_t index = GetGlobalBonusIndex(&GameGlobal.Player.GlobalBonuses, name);
        ASSERT_GE(index, 0) << "no such bonus in the data tree";
        GameGlobal.Player.GlobalBonuses.TotalList[(uint32_t)index]->Value = value;
    }
    void AddUpkeep(int32_t resource, int32_t total)
    {
        UpkeepEntry* e = Building.UpkeepEntries.AddNew();
        e->Resource = resource;
        e->YearlyCurrent = total;
    }
    void AddOutput(int32_t resource, int32_t total)
    {
        ProductionEntry* e = Building.ProductionEntries.AddNew();
        e->Resource = resource;
        e->YearlyCurrent = total;
    }
    // A template line whose first product is the resource.
    void AddLine(int32_t product, int32_t upkeep = -1)
    {
        TemplateProductionLine* line = Template.ProductionLines.AddNew();
        ResourceAmount* out = line->ProductionPerWorker.AddNew();
        out->ResourceId = product;
        out->Amount = 10;
        if (upkeep >= 0) {
            ResourceAmount* in = line->UpkeepPerWorker.AddNew();
            in->ResourceId = upkeep;
            in->Amount = 5;
        }
    }
    static void OpenWindow() { ShowProductionBuildingPanel(); }
    // Drawing into a side x side target: the GUI sized to it before the window opens.
    static void PrepareDrawing(int side)
    {
        PrepareGuiDraw(side);
        UpdatePanelScreenConstants();          // the panels were loaded for the 1920 x 1080 area
    }
    // The window at the target's corner, drawn once its textures have loaded.
    static std::vector<uint32_t> DrawWindow(TestRenderTarget& target)
    {
        Window()->UpdateControlPositions(qeFloat2(0.0f, 0.0f));
        for (int i = 0; i < 2000 && CountTexturesNotReady() > 0; i++) {
            UpdateTextureManager();
            Sleep(1);
        }
        EXPECT_EQ(0, CountTexturesNotReady());
        return DrawPanelInto(Window(), target);
    }

    CProductionBuildingTemplate  Template;
    CMVOrvaneProductionBuilding  Building;
    CityStockServices            SavedStockServices;
};
